// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/mockup_contrast.h"

#include "model/dark_variant.h"
#include "pictures/colour_value_pixels.h"
#include "pictures/mockup_templates.h"
#include "pictures/raster.h"

#include <algorithm>
#include <optional>

// The mock-up is rendered as the preview renders it, with role colours that no
// fixed element holds: a pixel's colour then tells which role painted it. The
// layers' order is thus that of RenderMockup, never restated here.

namespace {

constexpr Rgb24 Black{0, 0, 0};

bool Holds(const QImage& picture, unsigned colour)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (ColourValueOf(PixelAt(picture, x, y)) == colour) return true;
    return false;
}

// Five colours absent from the fixed elements, one per role.
RoleColours ProbeColours(const QImage& fix)
{
    RoleColours probes{};
    unsigned candidate = 0x010101;
    for (unsigned& probe : probes) {
        while (Holds(fix, candidate)) candidate += 0x010101;
        probe = candidate;
        candidate += 0x010101;
    }
    return probes;
}

std::optional<TRole> RoleShown(const RoleColours& probes, Rgb24 pixel)
{
    const auto found = std::find(probes.begin(), probes.end(), ColourValueOf(pixel));
    if (found == probes.end()) return std::nullopt;
    return TRole(found - probes.begin());
}

// What a ground pixel is, when the report can name it.
std::optional<ContrastGround> GroundOf(const RoleColours& probes, Rgb24 pixel)
{
    if (pixel == MockupButtonFace) return ContrastGround::ButtonGrey;
    const std::optional<TRole> role = RoleShown(probes, pixel);
    if (!role) return std::nullopt;
    constexpr std::pair<TRole, ContrastGround> grounds[] = {{roFond, ContrastGround::Fond},
                                                            {roDominante, ContrastGround::Dominante},
                                                            {roTroisieme, ContrastGround::Troisieme}};
    for (const auto& [r, ground] : grounds)
        if (r == *role) return ground;
    return std::nullopt;
}

auto order(const ContrastPair& p) { return std::tuple(p.text != roTypo, int(p.ground), int(p.size)); }

} // namespace

std::vector<ContrastPair> MockupTextPairs(const MockupTemplates& templates)
{
    const RoleColours probes = ProbeColours(templates.fix);
    QImage page;
    RenderMockup(page, probes, templates);
    // The same mock-up without its lettering: what lies beneath each letter.
    MockupTemplates grounds = templates;
    grounds.ton = grounds.typ = NewRaster(PreviewSize, PreviewSize, {255, 255, 255});
    QImage beneath;
    RenderMockup(beneath, probes, grounds);

    std::vector<ContrastPair> pairs;
    for (const MockupText& text : MockupTexts()) {
        const bool tonic = text.layer == MockupTemplate::Ton;
        const QImage& layer = tonic ? templates.ton : templates.typ;
        const TRole role = tonic ? roTonique : roTypo;
        for (int y = text.top; y <= text.bottom; ++y)
            for (int x = text.left; x <= text.right; ++x) {
                // A letter that a later layer covers is not seen.
                if (PixelAt(layer, x, y) != Black || RoleShown(probes, PixelAt(page, x, y)) != role) continue;
                const std::optional<ContrastGround> ground = GroundOf(probes, PixelAt(beneath, x, y));
                if (!ground) continue;
                const ContrastPair pair{role, *ground, text.large ? TextSize::Large : TextSize::Normal};
                if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
            }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const ContrastPair& a, const ContrastPair& b) { return order(a) < order(b); });
    return pairs;
}

namespace {

// The pairs are found again only when other templates come: QImage's cache key names
// the pixels an image shares, and changes with them.
const std::vector<ContrastPair>& CachedTextPairs(const MockupTemplates& templates)
{
    static std::array<qint64, 5> keys{};
    static std::vector<ContrastPair> pairs;
    const std::array<qint64, 5> now = {templates.dom.cacheKey(), templates.fix.cacheKey(), templates.ton.cacheKey(),
                                       templates.tro.cacheKey(), templates.typ.cacheKey()};
    if (now != keys) {
        pairs = MockupTextPairs(templates);
        keys = now;
    }
    return pairs;
}

} // namespace

ContrastColours MockupReportColours(const RoleColours& roleColours)
{
    return {roleColours, ColourValueOf(MockupButtonFace)};
}

const std::vector<ContrastPair>& MockupReportPairs(const MockupTemplates& templates)
{
    return CachedTextPairs(templates);
}

ContrastColours MockupDarkVariant(const RoleColours& roleColours, const MockupTemplates& templates)
{
    // The report follows every render: most leave the colours as they were, and a pick over
    // the wheel comes back to the same few colours. The variants of the last compositions are
    // kept, for the pairs they were made for.
    struct Made {
        RoleColours light;
        ContrastColours dark;
    };
    constexpr std::size_t Kept = 16;
    static std::vector<ContrastPair> pairsThen;
    static std::vector<Made> made; // the newest last
    const std::vector<ContrastPair>& pairs = CachedTextPairs(templates);
    if (pairs != pairsThen) {
        made.clear();
        pairsThen = pairs;
    }
    const auto found = std::find_if(made.begin(), made.end(), [&](const Made& m) { return m.light == roleColours; });
    if (found != made.end()) {
        const Made again = *found;
        made.erase(found);
        made.push_back(again);
        return again.dark;
    }
    if (made.size() == Kept) made.erase(made.begin());
    made.push_back({roleColours, DarkVariant(roleColours, pairs)});
    return made.back().dark;
}

std::string MockupContrastReport(const RoleColours& roleColours, const MockupTemplates& templates)
{
    const std::vector<ContrastPair>& pairs = CachedTextPairs(templates);
    return CompositionContrastReport(pairs, MockupReportColours(roleColours)) +
           DarkVariantContrastReport(pairs, MockupDarkVariant(roleColours, templates));
}

std::vector<JudgedPair> MockupContrastPairs(const RoleColours& roleColours, const MockupTemplates& templates)
{
    return JudgeContrastPairs(CachedTextPairs(templates), MockupReportColours(roleColours));
}
