#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/services/panels/Panel.h"
#include "game/customization/Database.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

class CategoryButton;
class CustomizationController;
class CustomizationObject;
class CustomizationObjectButton;
class Database;
class SubCategoryButton;

/// The customisation screen: two tabs (the body, then the bicycle), a row of the open tab's categories and a row
/// of the open category's items. An unlocked item is worn and saved at a touch; an item locked behind rewarded
/// advertisements is previewed and offers a button that plays one advertisement a touch; an item that the
/// progression still holds cannot be chosen. Dots mark what was unlocked and not yet seen.
class CustomizationPanel : public Maldrek::Panel
{
public:
    static constexpr const char* rewardedPlacementPrefix = "Rewarded_Unlock_";

    static void Describe(auto& fields)
    {
        DescribePanel(fields);
        fields("customizationController", &CustomizationPanel::customizationController);
        fields("categoryButtonTemplate", &CustomizationPanel::categoryButtonTemplate);
        fields("subCategoryButtonTemplate", &CustomizationPanel::subCategoryButtonTemplate);
        fields("customizationItemButtonTemplate", &CustomizationPanel::customizationItemButtonTemplate);
        fields("categoryGridGroup", &CustomizationPanel::categoryGridGroup);
        fields("subCategoryGridGroup", &CustomizationPanel::subCategoryGridGroup);
        fields("customizationObjectSelectorGridGroup", &CustomizationPanel::customizationObjectSelectorGridGroup);
        fields("subCategoriesScrollView", &CustomizationPanel::subCategoriesScrollView);
        fields("customizationObjectSelectorScrollView", &CustomizationPanel::customizationObjectSelectorScrollView);
        fields("unlockWithRewardedButton", &CustomizationPanel::unlockWithRewardedButton);
        fields("categoriesIcon", &CustomizationPanel::categoriesIcon);
        fields("categoriesColor", &CustomizationPanel::categoriesColor);
        fields("link", &CustomizationPanel::link);
        fields("subcategoryViewportImage", &CustomizationPanel::subcategoryViewportImage);
        fields("forceCloseButton", &CustomizationPanel::forceCloseButton);
        fields("defaultOpennedCategory", &CustomizationPanel::defaultOpennedCategory);
        fields("lockIcon", &CustomizationPanel::lockIcon);
        fields("objectSlideArea", &CustomizationPanel::objectSlideArea);
        fields("subCategoryMargin", &CustomizationPanel::subCategoryMargin);
    }

    Engine::Ref<CustomizationController> customizationController;
    Engine::Ref<Engine::SceneObject> categoryButtonTemplate;          ///< Carries a `CategoryButton`.
    Engine::Ref<Engine::SceneObject> subCategoryButtonTemplate;       ///< Carries a `SubCategoryButton`.
    Engine::Ref<Engine::SceneObject> customizationItemButtonTemplate; ///< Carries a `CustomizationObjectButton`.
    Engine::Ref<Engine::GridLayoutGroup> categoryGridGroup;
    Engine::Ref<Engine::GridLayoutGroup> subCategoryGridGroup;
    Engine::Ref<Engine::GridLayoutGroup> customizationObjectSelectorGridGroup;
    Engine::Ref<Engine::ScrollRect> subCategoriesScrollView;
    Engine::Ref<Engine::ScrollRect> customizationObjectSelectorScrollView;
    Engine::Ref<Engine::Button> unlockWithRewardedButton;        ///< Its child text shows the views still needed.
    std::vector<std::shared_ptr<Engine::Sprite>> categoriesIcon; ///< Of tab 0 and tab 1.
    std::vector<Engine::Color> categoriesColor;                  ///< Of tab 0 and tab 1.
    Engine::Ref<Engine::Image> link;                             ///< The marker under the open tab.
    Engine::Ref<Engine::Image> subcategoryViewportImage;         ///< The category row's background.
    Engine::Ref<Engine::Button> forceCloseButton;
    DatabaseHelper::EDatabaseId defaultOpennedCategory = DatabaseHelper::EDatabaseId::eBodyModifiers;
    Engine::Ref<Engine::SceneObject> lockIcon;          ///< Shown while a rewarded-locked item is selected.
    Engine::Ref<Engine::RectTransform> objectSlideArea; ///< Optional swipe hint over a scrolling item row.
    float subCategoryMargin = 40;                       ///< Units; the category grid's left inner margin.

    std::shared_ptr<Database> currentDatabase;                       ///< Run-time: the open tab's database.
    int currentSubCategory = -1;                                     ///< Run-time: the open category; -1 for none.
    std::shared_ptr<CustomizationObject> currentCustomizationObject; ///< Run-time: the selected item.
    Engine::Ref<CategoryButton> currentCategoryButton;
    Engine::Ref<SubCategoryButton> currentSubCategoryButton;
    Engine::Ref<CustomizationObjectButton> currentCustomizationObjectButton;

    /// The controller's id of a tab.
    static std::string ControllerId(DatabaseHelper::EDatabaseId id);

    void OpenCategory(CategoryButton* tab);
    void OpenSubCategory(SubCategoryButton* category);
    void SelectCustomizationObject(CustomizationObjectButton* item);
    void RequestRewardedAdds();
    /// The rewarded answer; it counts for the item it was asked for, whatever is selected when it comes.
    void DecrementRewardedCounter(bool rewardedValid, std::any data);

protected:
    void OnPanelStart() override;
    void OnStartOpen() override;
    void OnClose() override;
    void OnPanelUpdate() override;

private:
    void InitializeScreen();
    void Populate();
    void CloseObjectSelector();
    void CloseSubCategory();
    void RefreshCategoryNotifications();
    void RefreshSubCategoryNotifications();
    void SelectButton(CustomizationObjectButton* item);
    void SetUnlockButtonText(const std::string& text);
    void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);
    CustomizationObjectButton* ButtonOf(const std::shared_ptr<CustomizationObject>& item) const;
    float ParentWidth(const Engine::GridLayoutGroup& grid) const;

    std::vector<Engine::Ref<CategoryButton>> categoryButtons;
    std::vector<Engine::Ref<SubCategoryButton>> subCategoryButtons;
    std::vector<Engine::Ref<CustomizationObjectButton>> objectButtons;
};
