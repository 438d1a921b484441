/*
 * Gathers lines and labels in one shared state as they are asked for, and holds them until
 * `Clear`. Labels go out through `PaintLabels` or `Labels`, which both stop at `labelCount`, so
 * reading or painting has to come before clearing.
 */
#include "engine/render/Overlay.h"

#include "engine/core/PerRun.h"

namespace Engine
{

namespace
{
struct OverlayState
{
    std::vector<Overlay::LineEntry> lines;
    std::vector<Overlay::LabelEntry> labels;
    std::size_t labelCount = 0; ///< Entries of `labels` in use this frame; the rest keep their text storage.
    Overlay::LabelPainter painter;
};

PerRun<OverlayState> sOverlay;
} // namespace

void Overlay::Line(Vector2 from, Vector2 to, const Color& color)
{
    sOverlay->lines.push_back({from, to, color});
}

void Overlay::Label(const Rect& pixels, std::string_view text, const LabelStyle& style)
{
    auto& state = *sOverlay;
    // After a frame of three labels, the next frame's first takes entry 0 again and nothing is
    // added. A reused entry holds old values, so every field must be set.
    if (state.labelCount == state.labels.size())
        state.labels.emplace_back();
    LabelEntry& entry = state.labels[state.labelCount++];
    entry.pixels = pixels;
    entry.text.assign(text);
    entry.style = style;
}

void Overlay::SetLabelPainter(LabelPainter painter)
{
    sOverlay->painter = std::move(painter);
}

const std::vector<Overlay::LineEntry>& Overlay::Lines()
{
    return sOverlay->lines;
}

std::span<const Overlay::LabelEntry> Overlay::Labels()
{
    // The span covers only entries in use, and a later `Label` that grows the vector invalidates
    // it.
    return {sOverlay->labels.data(), sOverlay->labelCount};
}

void Overlay::PaintLabels()
{
    const auto& state = *sOverlay;
    if (!state.painter)
        return;
    for (std::size_t i = 0; i < state.labelCount; ++i)
        state.painter(state.labels[i].pixels, state.labels[i].text, state.labels[i].style);
}

void Overlay::Clear()
{
    sOverlay->lines.clear();
    sOverlay->labelCount = 0;
}

} // namespace Engine
