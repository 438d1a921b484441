/*
 * Connects the privacy screens' buttons to what they open: a partner's policy, the game's own
 * policy or the privacy settings. The link buttons show their address as text when they start and
 * hand it to the link opener on a click. `FillPartnerLinks` makes one partner button per address,
 * and the two `PrivacyPolicyLinks` functions give such address lists from the SDK settings.
 */
#include "sdk/privacy/PrivacyButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "partners/Services.h"
#include "partners/device/LinkOpener.h"
#include "sdk/core/VorlaSDKConfig.h"
#include "sdk/core/VorlaSDKSettings.h"
#include "sdk/facade/VorlaSDK.h"
#include "sdk/privacy/VorlaPrivacyDatas.h"

namespace VorlaInternal
{

void PrivacyButtonBase::OnComponentCreated()
{
    button = GetComponent<Engine::Button>();
    if (button)
        button->onClick.Add(this, &PrivacyButtonBase::Clicked);
}

void PrivacyButtonBase::OnComponentDestroyed()
{
    // Takes the same object and method as the `Add` above, so the button no longer calls a
    // component that is gone.
    if (button)
        button->onClick.Remove(this, &PrivacyButtonBase::Clicked);
}

void Button_PartnerPrivacyPolicyLink::OnComponentStarted()
{
    // The label is set only once, at the start: a later change of `url` alters the link that opens
    // but not the text shown.
    if (textComponent)
        textComponent->text = url;
}

void Button_PartnerPrivacyPolicyLink::OnClick()
{
    Partners::Services::Links().OpenURL(url);
}

std::string Button_PrivacyPolicyLink::Url()
{
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    // Empty while the settings or their base config are missing. It is looked up anew for the
    // label and for each click.
    return settings && settings->BaseConfig ? settings->BaseConfig->PrivacyPolicyLink : std::string{};
}

void Button_PrivacyPolicyLink::OnComponentStarted()
{
    if (textComponent)
        textComponent->text = Url();
}

void Button_PrivacyPolicyLink::OnClick()
{
    Partners::Services::Links().OpenURL(Url());
}

void GDPRButton::OnComponentStarted()
{
    if (auto* found = GetComponent<Engine::Button>())
        found->onClick.Add(this, &GDPRButton::Clicked);
}

void GDPRButton::Clicked()
{
    Vorla::VorlaSDK::ShowPrivacySettings();
}

void FillPartnerLinks(const Engine::Ref<Button_PartnerPrivacyPolicyLink>& linkTemplate,
                      const Engine::Ref<Engine::SceneObject>& holder, const std::vector<std::string>& links)
{
    if (!linkTemplate || !holder)
        return;
    // Copies are added to what the holder already has, so a second call with the same links shows
    // them twice.
    for (const std::string& link : links)
        Engine::Instantiate(*linkTemplate, holder.Get()).url = link;
}

const std::vector<std::string>& VorlaBasePrivacyDatas::PrivacyPolicyLinks()
{
    // Static because the function returns a reference, which must outlive the call when there are
    // no settings.
    static const std::vector<std::string> none;
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? settings->basePrivacyPolicyLinks : none;
}

const std::vector<std::string>& VorlaMediationPrivacyDatas::PrivacyPolicyLinks()
{
    static const std::vector<std::string> none;
    const VorlaSDKSettings* settings = VorlaSDKSettings::Instance();
    return settings ? settings->mediationPrivacyPolicyLinks : none;
}

} // namespace VorlaInternal
