/*
 * Assembles the whole customisation panel as a tree of rectangles and hands the parts to the panel
 * component through its fields. The builder makes the fixed frame (sheet, tab grid, two masked
 * rows, hint and unlock button) and one inactive template each for a tab, a category and an item;
 * the grids themselves are left empty here. Template sizes and grid cell sizes come from the same
 * constants, so the two stay in step. Much of the tree starts inactive: the dots, locks, link,
 * hint, unlock button and templates.
 */
#include "content/ui/CustomizationScreen.h"

#include "content/audio/GameSound.h"
#include "content/paint/Palette.h"
#include "content/ui/Icons.h"
#include "content/ui/Layout.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/services/haptics/HapticsButton.h"
#include "game/audio/AudioUiEvent.h"
#include "game/customization/CustomizationButtons.h"
#include "game/customization/CustomizationPanel.h"

#include <string>

namespace Content
{

using Engine::RectTransform;
using namespace Ui;

namespace
{
constexpr float SheetHeight = 720; ///< Units of the cream sheet above the bottom of the safe area.
constexpr float TabHeight = 120;   ///< Units the tabs stand above the sheet.
constexpr Engine::Vector2 TabCell{250, TabHeight};
// The row is 30 units taller than its cell, as the item row is, which leaves 15 above and below a
// centred cell. The notification dots rise 8 above their cell and the rewarded badge 10, so the
// row's mask does not cut off their tops.
constexpr float CategoryRowHeight = 170;
constexpr Engine::Vector2 CategoryCell{140, 140};
constexpr float ItemRowHeight = 250;
constexpr Engine::Vector2 ItemCell{220, 220};
constexpr float CellSpacing = 24;
constexpr float DotSize = 48;

std::shared_ptr<Engine::Sprite> Picture(const std::string& path)
{
    // The paths carry no extension and come from the same functions that name the files when the
    // pictures are written, so a renamed picture stays in step on both sides.
    return Engine::Assets::Load<Engine::Sprite>(path);
}

Engine::Image& Rounded(RectTransform& rect, const Engine::Color& color, float corner)
{
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.color = color;
    image.cornerRadius = corner;
    return image;
}

/// The sun-yellow dot of a recently unlocked item, hidden until the screen lights it.
Engine::SceneObject& NotificationDot(RectTransform& parent)
{
    // The offset pushes the dot 8 units out past the parent's top right corner. The ink disc lies
    // behind and shows as a rim 6 units wide around the yellow one. Neither takes raycasts, so a
    // press on the dot still reaches the button below it.
    RectTransform& dot = Place(parent, "Dot", Anchor::TopRight, {DotSize, DotSize}, {8, 8});
    Rounded(dot, Palette::Ink, DotSize / 2).raycastTarget = false;
    Rounded(Stretch(dot, "Sun", Margins::All(6)), Palette::Sun, DotSize / 2).raycastTarget = false;
    dot.Owner().SetActive(false);
    return dot.Owner();
}

/// A horizontal row under a mask, whose content is a grid of one line of cells.
Engine::GridLayoutGroup& Row(RectTransform& parent, const std::string& name, float height, float top,
                             Engine::Vector2 cell, Engine::Ref<Engine::ScrollRect>& scroll)
{
    RectTransform& viewport = Band(parent, name, Anchor::Top, height, Gap, top);
    // The image is clear and the mask's own graphic is off, so the viewport adds no colour and the
    // band or sheet behind shows between the cells.
    viewport.Owner().AddComponent<Engine::Image>().color = Engine::Color::Clear;
    viewport.Owner().AddComponent<Engine::Mask>().showMaskGraphic = false;
    RectTransform& content = Stretch(viewport, "Content");
    auto& grid = content.Owner().AddComponent<Engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {CellSpacing, 0};
    // One fixed row makes added cells extend sideways and never wrap. The content is as tall as
    // the viewport, and the middle left alignment centres the cells in that height.
    grid.constraint = Engine::GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = Engine::TextAnchor::MiddleLeft;
    auto& scrollRect = viewport.Owner().AddComponent<Engine::ScrollRect>();
    scrollRect.content = content;
    scrollRect.viewport = viewport;
    // Both directions start switched off, so the row stays still until something enables scrolling
    // on the ScrollRect that is handed back through `scroll`.
    scrollRect.vertical = false;
    scrollRect.horizontal = false;
    scroll = scrollRect;
    return grid;
}

/// The tab: a rounded card, its icon and its dot.
Engine::SceneObject& TabTemplate(RectTransform& parent)
{
    RectTransform& rect = Place(parent, "Tab Template", Anchor::TopLeft, TabCell);
    Engine::Image& back = Rounded(rect, Palette::Cream, 30);
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    button.targetGraphic = back;
    auto& tab = rect.Owner().AddComponent<CategoryButton>();
    tab.button = button;
    tab.backGround = back;
    RectTransform& iconRect = Place(rect, "Icon", Anchor::Center, {84, 84}, {0, 6});
    auto& iconImage = iconRect.Owner().AddComponent<Engine::Image>();
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;
    tab.icon = iconImage;
    tab.notificationIcon = NotificationDot(rect);
    AddClickSound(rect.Owner());
    rect.Owner().AddComponent<Maldrek::HapticsButton>();
    // Switched off last, once every part is attached. The caller keeps the returned object as a
    // pattern, so it must not show on the screen itself.
    rect.Owner().SetActive(false);
    return rect.Owner();
}

/// A category: a rounded square that fills with the selection, and its picture.
Engine::SceneObject& CategoryTemplate(RectTransform& parent)
{
    RectTransform& rect = Place(parent, "Category Template", Anchor::TopLeft, CategoryCell);
    Engine::Image& back = Rounded(rect, Palette::Shaded(Palette::Cream, 0.08f), 34);
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    button.targetGraphic = back;
    button.sinkDepth = 6;
    auto& category = rect.Owner().AddComponent<SubCategoryButton>();
    category.button = button;
    RectTransform& selection = Stretch(rect, "Selection");
    auto& ring = selection.Owner().AddComponent<Engine::Image>();
    ring.raycastTarget = false;
    category.selectionArea = ring;
    // Both ring pictures are stored on the button so that a change of selection only needs to swap
    // the sprite. The ring starts with the unselected one, matching a button that nobody has
    // chosen yet.
    category.selectedSprite = Picture(SelectionRingPath(true));
    category.unselectedSprite = Picture(SelectionRingPath(false));
    ring.sprite = category.unselectedSprite;
    // The categories' pictures are drawn in their own colours.
    RectTransform& iconRect = Place(rect, "Icon", Anchor::Center, {110, 110});
    auto& icon = iconRect.Owner().AddComponent<Engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    category.icon = icon;
    category.notificationIcon = NotificationDot(rect);
    AddClickSound(rect.Owner());
    rect.Owner().AddComponent<Maldrek::HapticsButton>();
    rect.Owner().SetActive(false);
    return rect.Owner();
}

/// An item: a card with its picture or colour swatch, the selection ring, its locks and its dot.
Engine::SceneObject& ItemTemplate(RectTransform& parent)
{
    RectTransform& rect = Place(parent, "Item Template", Anchor::TopLeft, ItemCell);
    Engine::Image& back = Rounded(rect, Palette::Cream, 40);
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    button.targetGraphic = back;
    button.sinkDepth = 8;
    auto& item = rect.Owner().AddComponent<CustomizationObjectButton>();
    item.button = button;

    RectTransform& iconRect = Place(rect, "Icon", Anchor::Center, {150, 150});
    auto& icon = iconRect.Owner().AddComponent<Engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    item.icon = icon;
    // The swatch is two discs: a corner radius of half the side makes a circle, 68 for the side of
    // 136. The inner one is inset by 10 on each side, so its side is 116 and its radius 58; change
    // these numbers together. Switching off the outer rectangle hides both.
    RectTransform& outlineRect = Place(rect, "Outline", Anchor::Center, {136, 136});
    item.outline = Rounded(outlineRect, Palette::Ink, 68);
    item.outline->raycastTarget = false;
    item.color = Rounded(Stretch(outlineRect, "Color", Margins::All(10)), Palette::Cream, 58);
    item.color->raycastTarget = false;
    outlineRect.Owner().SetActive(false);

    RectTransform& selection = Stretch(rect, "Selection");
    auto& ring = selection.Owner().AddComponent<Engine::Image>();
    ring.raycastTarget = false;
    item.selectionArea = ring;
    item.selectedSprite = Picture(SelectionRingPath(true));
    item.unselectedSprite = Picture(SelectionRingPath(false));
    ring.sprite = item.unselectedSprite;

    // The lock sits 14 units inside the corner while the rewarded badge overhangs the same corner
    // by 10. They share that place, and both start hidden.
    RectTransform& lock = Place(rect, "Lock", Anchor::TopRight, {60, 60}, {-14, -14});
    IconImage(lock, Icon::Padlock, Palette::Ink);
    lock.Owner().SetActive(false);
    item.lockIcon = lock.Owner();
    RectTransform& rewarded = Place(rect, "Rewarded", Anchor::TopRight, {64, 64}, {10, 10});
    Rounded(rewarded, Palette::Coral, 32).raycastTarget = false;
    IconImage(Place(rewarded, "Play", Anchor::Center, {34, 34}, {3, 0}), Icon::Play, Palette::Cream);
    rewarded.Owner().SetActive(false);
    item.rewardedIcon = rewarded.Owner();
    item.notificationIcon = NotificationDot(rect);
    // NotificationDot puts the dot at the top right, where this card has its lock and its badge,
    // so it is moved to the top left. Anchors, pivot and offset have to change together: with the
    // pivot left at the right, the dot would hang a full width further out. The x offset turns
    // negative to keep the same overhang of 8.
    item.notificationIcon->GetComponent<RectTransform>()->anchorMin = Anchor::TopLeft;
    item.notificationIcon->GetComponent<RectTransform>()->anchorMax = Anchor::TopLeft;
    item.notificationIcon->GetComponent<RectTransform>()->pivot = Anchor::TopLeft;
    item.notificationIcon->GetComponent<RectTransform>()->anchoredPosition = {-8, 8};

    AddClickSound(rect.Owner());
    rect.Owner().AddComponent<Maldrek::HapticsButton>();
    rect.Owner().SetActive(false);
    return rect.Owner();
}
} // namespace

CustomizationPanel& MakeCustomizationPanel(RectTransform& safe)
{
    RectTransform& rect = Stretch(safe, "Customization Panel");
    auto& panel = rect.Owner().AddComponent<CustomizationPanel>();
    panel.enableOnStart = false;
    GrowsAsItOpens(rect);

    Engine::Button& back = IconButton(Place(rect, "Back", Anchor::TopLeft, {130, 130}), Icon::Back);
    panel.closeButton = back;
    // The one back button fills both closing roles of the panel.
    panel.forceCloseButton = back;

    // The sheet along the bottom, down to the banner and out to the window's sides, the tabs standing on it and the
    // marker that joins the open tab to it.
    RectTransform& sheet =
        Band(rect, "Sheet", Anchor::Bottom, SheetHeight + ScreenMargin, -ScreenMargin, -ScreenMargin);
    // The negative side margin widens the sheet by ScreenMargin on each side, and the negative
    // offset drops its foot by as much. The extra height makes up for that drop, so the top edge
    // still lies SheetHeight above the bottom of the safe area.
    Rounded(sheet, Palette::Cream, CardCorner);
    // The link counts its x from where the tabs' grid does, as the tabs' own positions do.
    RectTransform& tabRow = Place(sheet, "Tab Row", Anchor::TopLeft, {2 * TabCell.x + CellSpacing, TabHeight},
                                  {ScreenMargin + Gap, TabHeight});
    // The grid gets a child rectangle of its own, so that it does not arrange the link as if it
    // were one more tab.
    auto& tabGrid = Stretch(tabRow, "Tabs").Owner().AddComponent<Engine::GridLayoutGroup>();
    tabGrid.cellSize = TabCell;
    tabGrid.spacing = {CellSpacing, 0};
    tabGrid.constraint = Engine::GridConstraint::FixedRowCount;
    tabGrid.constraintCount = 1;
    panel.categoryGridGroup = tabGrid;
    // The marker is 36 units high and starts 102 below the top of the tabs, so it covers the last
    // 18 units of a tab and the first 18 of the sheet, hiding the seam between them.
    RectTransform& link = Place(tabRow, "Link", Anchor::TopLeft, {TabCell.x, 36}, {0, -TabHeight + 18});
    link.Owner().SetActive(false);
    panel.link = Rounded(link, Palette::Coral, 0);
    panel.link->raycastTarget = false;

    // The side margins take back the widening of the sheet, so the rows line up with the safe area
    // again.
    RectTransform& rows = Stretch(sheet, "Rows", {ScreenMargin, 0, ScreenMargin, 0});
    RectTransform& categoryBand = Band(rows, "Category Band", Anchor::Top, CategoryRowHeight + Gap, 0, -Gap / 2);
    panel.subcategoryViewportImage = Rounded(categoryBand, Palette::Teal, 36);
    panel.subcategoryViewportImage->raycastTarget = false;
    // Row is shifted down by half a gap inside a band one gap taller than itself, which leaves
    // equal strips of teal above and below it.
    panel.subCategoryGridGroup =
        Row(categoryBand, "Categories", CategoryRowHeight, -Gap / 2, CategoryCell, panel.subCategoriesScrollView);
    constexpr float itemsTop = CategoryRowHeight + 3 * Gap;
    panel.customizationObjectSelectorGridGroup =
        Row(rows, "Items", ItemRowHeight, -itemsTop, ItemCell, panel.customizationObjectSelectorScrollView);

    // The swipe hint under a row that runs past the screen, and the unlock button under both.
    constexpr float hintTop = itemsTop + ItemRowHeight + Gap / 2;
    RectTransform& slide = Place(rows, "Slide Hint", Anchor::Top, {220, 14}, {0, -hintTop});
    Rounded(slide, Palette::Shaded(Palette::Sidewalk, 0.2f), 7).raycastTarget = false;
    slide.Owner().SetActive(false);
    panel.objectSlideArea = slide;

    // Below the top of the sheet the button starts at 434 plus four gaps and ends at 554 plus four
    // gaps. Taller rows push it down, so SheetHeight has to grow with them.
    Engine::Button& unlock = PushButton(Place(rows, "Unlock", Anchor::Top, {560, 120}, {0, -(hintTop + 14 + Gap / 2)}),
                                        "3  次  解锁", Palette::Coral, Icon::Play);
    unlock.Owner().SetActive(false);
    panel.unlockWithRewardedButton = unlock;
    auto& rewardedState = unlock.Owner().AddComponent<RewardedUnlockButton>();
    rewardedState.rewardedButton = unlock;

    RectTransform& padlock = Place(rect, "Padlock", Anchor::Center, {150, 150}, {0, 380});
    IconImage(padlock, Icon::Padlock, Palette::Cream);
    padlock.Owner().SetActive(false);
    panel.lockIcon = padlock.Owner();

    // A holder without size keeps the inactive templates out of the grids, where they would
    // otherwise count as children.
    RectTransform& templates = Place(rect, "Templates", Anchor::Center, {0, 0});
    panel.categoryButtonTemplate = TabTemplate(templates);
    panel.subCategoryButtonTemplate = CategoryTemplate(templates);
    panel.customizationItemButtonTemplate = ItemTemplate(templates);

    // The icons and the colours are matched by position: the first of each is for the body, the
    // second for the bicycle. A third tab needs an entry in both, and a wider tab row, which has
    // room for two cells and one space.
    panel.categoriesIcon = {Picture(IconPath(Icon::Rider)), Picture(IconPath(Icon::Bicycle))};
    panel.categoriesColor = {Palette::Coral, Palette::Teal};
    panel.defaultOpennedCategory = DatabaseHelper::EDatabaseId::eBodyModifiers;
    return panel;
}

} // namespace Content
