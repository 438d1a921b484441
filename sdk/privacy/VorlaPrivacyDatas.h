#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace VorlaInternal
{

class Button_PartnerPrivacyPolicyLink;

/// The privacy-policy pages of the partners that the SDK itself talks to, in this order: the social network,
/// the analytics service, the game engine and the install attribution (the SDK settings' `basePrivacyPolicyLinks`).
struct VorlaBasePrivacyDatas
{
    static const std::vector<std::string>& PrivacyPolicyLinks();
};

/// The privacy-policy pages of the ad networks reached through the mediation, in alphabetical order of the
/// network's name (the SDK settings' `mediationPrivacyPolicyLinks`).
struct VorlaMediationPrivacyDatas
{
    static const std::vector<std::string>& PrivacyPolicyLinks();
};

/// Puts a copy of the link button under the holder for each link, in order.
void FillPartnerLinks(const Engine::Ref<Button_PartnerPrivacyPolicyLink>& linkTemplate,
                      const Engine::Ref<Engine::SceneObject>& holder, const std::vector<std::string>& links);

} // namespace VorlaInternal
