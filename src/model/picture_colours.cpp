// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/picture_colours.h"

#include "model/colour_spaces.h"
#include "model/contrast.h"
#include "model/harmony.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace {

// The picture is first cut into this many clusters, more than it shows: separate patches
// then never share a cluster, and only near clusters are joined afterwards.
constexpr std::size_t ClusterCount = 48;
// Means nearer than this in OKLab are one colour to the eye.
constexpr double JoinDistance = 0.03;
// A colour covering this share of a picture is a visible patch.
constexpr double VisibleShare = 0.01;
constexpr int KMeansRounds = 24;
constexpr int ExactRounds = 4;
// Fond is taken from colours at least this light in OKLab, typo from those at most this dark.
constexpr double LightFond = 0.75;
constexpr double DarkTypo = 0.4;
// A picture without a light colour has a fond of its most used colour's hue, this light and
// at most this chroma.
constexpr double TintLightness = 0.96;
constexpr double TintChroma = 0.03;

// The ranking: a colour scores by the share of its hue's neighbourhood and by its chroma
// (OKLCH) above or below a target: a dull colour loses fast as it nears grey, so that a
// vivid colour covering enough (a tenth of the picture) outranks a dull one covering more.
constexpr double HueNeighbourhood = 15;
constexpr double LeastRankedShare = 0.01;
// A saturated accent ranks from a smaller share: a light in a dark photograph.
constexpr double VividChroma = 0.15;
constexpr double LeastVividShare = 0.005;
constexpr double ShareWeight = 70;
constexpr double TargetChroma = 0.12;
constexpr double ChromaAboveWeight = 120;
constexpr double ChromaBelowWeight = 250;
// Ranked colours are this far apart in hue at first, less where that leaves too few.
constexpr double WidestHueGap = 90;
constexpr std::size_t RankedWanted = 4;
// No two roles nearer than this by CIEDE2000.
constexpr double LeastRoleDistance = 10;

struct Point {
    OkLab lab;
    double weight;
};

double Square(double x) { return x * x; }

double Distance2(const OkLab& a, const OkLab& b) { return Square(a.l - b.l) + Square(a.a - b.a) + Square(a.b - b.b); }

double Axis(const OkLab& colour, int axis) { return axis == 0 ? colour.l : axis == 1 ? colour.a : colour.b; }

OkLab LabOfBytes(std::uint32_t key)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = SrgbToLinear(i / 255.0);
        return values;
    }();
    const LinearSrgb rgb{linear[(key >> 16) & 0xFF], linear[(key >> 8) & 0xFF], linear[key & 0xFF]};
    return XyzToOkLab(LinearSrgbToXyz(rgb));
}

// Identical colours gathered into one point each, in the order of their bytes. The weights
// of one colour are added in a fixed order, so that the sums do not depend on the pixels'.
std::vector<Point> GatherColours(const std::vector<PicturePixel>& pixels, std::vector<std::uint32_t>& keys)
{
    std::vector<std::pair<std::uint32_t, double>> keyed;
    keyed.reserve(pixels.size());
    for (const PicturePixel& pixel : pixels) {
        if (!(pixel.weight > 0) || !std::isfinite(pixel.weight)) continue;
        const auto byte = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
        keyed.emplace_back(byte(pixel.colour.R) << 16 | byte(pixel.colour.G) << 8 | byte(pixel.colour.B), pixel.weight);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<Point> points;
    for (std::size_t i = 0; i < keyed.size();) {
        const std::uint32_t key = keyed[i].first;
        double weight = 0;
        for (; i < keyed.size() && keyed[i].first == key; ++i) weight += keyed[i].second;
        points.push_back({LabOfBytes(key), weight});
        keys.push_back(key);
    }
    return points;
}

struct Moments {
    double w = 0, l = 0, a = 0, b = 0, squares = 0;
    void Add(const Point& p)
    {
        w += p.weight;
        l += p.weight * p.lab.l;
        a += p.weight * p.lab.a;
        b += p.weight * p.lab.b;
        squares += p.weight * (Square(p.lab.l) + Square(p.lab.a) + Square(p.lab.b));
    }
    Moments Minus(const Moments& o) const { return {w - o.w, l - o.l, a - o.a, b - o.b, squares - o.squares}; }
    // The weighted sum of squared distances to the mean.
    double Variance() const { return w > 0 ? std::max(0.0, squares - (l * l + a * a + b * b) / w) : 0; }
    OkLab Mean() const { return {l / w, a / w, b / w}; }
};

// The colours gathered in cells of 32 levels a channel, each a point at its colours' mean:
// a few thousand points where a photograph has ten thousand colours, for the first rounds.
std::vector<Point> Cells(const std::vector<Point>& points, const std::vector<std::uint32_t>& keys)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> order(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::uint32_t k = keys[i];
        order[i] = {(k >> 19 & 0x1F) << 10 | (k >> 11 & 0x1F) << 5 | (k >> 3 & 0x1F), static_cast<std::uint32_t>(i)};
    }
    std::sort(order.begin(), order.end());
    std::vector<Point> cells;
    for (std::size_t i = 0; i < order.size();) {
        Moments m;
        const std::uint32_t cell = order[i].first;
        for (; i < order.size() && order[i].first == cell; ++i) m.Add(points[order[i].second]);
        cells.push_back({m.Mean(), m.w});
    }
    return cells;
}

struct Box {
    std::size_t begin, end;
    double variance;
};

Moments MomentsOf(const std::vector<Point>& points, std::size_t begin, std::size_t end)
{
    Moments m;
    for (std::size_t i = begin; i < end; ++i) m.Add(points[i]);
    return m;
}

// Cuts a box along the axis and at the place where its two halves keep the least variance;
// the points of the box are left in that axis's order. Returns the first point of the upper
// half, or `begin` when the box holds a single colour.
std::size_t CutBox(std::vector<Point>& points, const Box& box)
{
    const Moments whole = MomentsOf(points, box.begin, box.end);
    double best = std::numeric_limits<double>::infinity();
    int bestAxis = -1;
    std::size_t bestCut = box.begin;
    const auto first = points.begin() + static_cast<std::ptrdiff_t>(box.begin);
    const auto last = points.begin() + static_cast<std::ptrdiff_t>(box.end);
    // Ordering by an axis, then the two others and the weight, leaves only points equal in
    // every way unordered: the cut never depends on the order the points came in.
    const auto sortBy = [&](int axis) {
        std::sort(first, last, [axis](const Point& x, const Point& y) {
            const double u = Axis(x.lab, axis), v = Axis(y.lab, axis);
            if (u != v) return u < v;
            return std::tie(x.lab.l, x.lab.a, x.lab.b, x.weight) < std::tie(y.lab.l, y.lab.a, y.lab.b, y.weight);
        });
    };
    for (int axis = 0; axis < 3; ++axis) {
        sortBy(axis);
        Moments lower;
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            lower.Add(points[i]);
            if (Axis(points[i].lab, axis) == Axis(points[i + 1].lab, axis)) continue;
            const double left = lower.Variance() + whole.Minus(lower).Variance();
            if (left < best) best = left, bestAxis = axis, bestCut = i + 1;
        }
    }
    if (bestAxis < 0) return box.begin;
    if (bestAxis != 2) sortBy(bestAxis);
    return bestCut;
}

std::vector<OkLab> VarianceCuts(std::vector<Point> points, std::size_t count)
{
    std::vector<Box> boxes{{0, points.size(), MomentsOf(points, 0, points.size()).Variance()}};
    while (boxes.size() < count) {
        const auto widest = std::max_element(boxes.begin(), boxes.end(),
                                             [](const Box& x, const Box& y) { return x.variance < y.variance; });
        if (widest->variance <= 0) break;
        const Box box = *widest;
        const std::size_t cut = CutBox(points, box);
        if (cut == box.begin) {
            widest->variance = 0;
            continue;
        }
        *widest = {box.begin, cut, MomentsOf(points, box.begin, cut).Variance()};
        boxes.push_back({cut, box.end, MomentsOf(points, cut, box.end).Variance()});
    }
    std::vector<OkLab> means;
    means.reserve(boxes.size());
    for (const Box& box : boxes) means.push_back(MomentsOf(points, box.begin, box.end).Mean());
    return means;
}

struct Cluster {
    OkLab mean;
    double weight;
};

// Weighted k-means from the given means, for at most `rounds` rounds; clusters left empty
// are dropped.
std::vector<Cluster> KMeans(const std::vector<Point>& points, std::vector<OkLab> means, int rounds)
{
    std::vector<std::size_t> owner(points.size(), 0);
    std::vector<Moments> sums;
    for (int round = 0; round < rounds; ++round) {
        bool moved = round == 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::size_t nearest = 0;
            double d = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < means.size(); ++k) {
                const double dk = Distance2(points[i].lab, means[k]);
                if (dk < d) d = dk, nearest = k;
            }
            if (owner[i] != nearest) owner[i] = nearest, moved = true;
        }
        sums.assign(means.size(), Moments{});
        for (std::size_t i = 0; i < points.size(); ++i) sums[owner[i]].Add(points[i]);
        for (std::size_t k = 0; k < means.size(); ++k)
            if (sums[k].w > 0) means[k] = sums[k].Mean();
        if (!moved) break;
    }
    std::vector<Cluster> clusters;
    for (std::size_t k = 0; k < means.size(); ++k)
        if (sums[k].w > 0) clusters.push_back({means[k], sums[k].w});
    return clusters;
}

// Joins the two nearest clusters while they are nearer than the eye tells apart.
void JoinNearClusters(std::vector<Cluster>& clusters)
{
    for (;;) {
        double nearest = JoinDistance * JoinDistance;
        std::size_t x = 0, y = 0;
        for (std::size_t i = 0; i < clusters.size(); ++i)
            for (std::size_t j = i + 1; j < clusters.size(); ++j)
                if (const double d = Distance2(clusters[i].mean, clusters[j].mean); d < nearest)
                    nearest = d, x = i, y = j;
        if (x == y) return;
        Cluster& kept = clusters[x];
        const Cluster& gone = clusters[y];
        const double w = kept.weight + gone.weight;
        kept.mean = {(kept.mean.l * kept.weight + gone.mean.l * gone.weight) / w,
                     (kept.mean.a * kept.weight + gone.mean.a * gone.weight) / w,
                     (kept.mean.b * kept.weight + gone.mean.b * gone.weight) / w};
        kept.weight = w;
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(y));
    }
}

// While there are more clusters than `count`, the one that stands for least gives its weight
// to its nearest, whose colour stays as it is: no colour is an average of two others. A
// cluster stands for its squared distance to the nearest other, less in proportion where
// it covers under 1 % (the blend along an edge): a visible patch far from the others, even
// small, outlives a step of a shading beside its neighbours.
void KeepMostDistinct(std::vector<Cluster>& clusters, std::size_t count)
{
    double total = 0;
    for (const Cluster& c : clusters) total += c.weight;
    while (clusters.size() > count) {
        std::size_t least = 0, heir = 0;
        double leastCost = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            std::size_t nearest = i;
            double d = std::numeric_limits<double>::infinity();
            for (std::size_t j = 0; j < clusters.size(); ++j)
                if (j != i && Distance2(clusters[i].mean, clusters[j].mean) < d)
                    d = Distance2(clusters[i].mean, clusters[j].mean), nearest = j;
            const double cost = d * std::min(1.0, clusters[i].weight / (VisibleShare * total));
            if (cost < leastCost) leastCost = cost, least = i, heir = nearest;
        }
        clusters[heir].weight += clusters[least].weight;
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(least));
    }
}

OkLch LchOf(const TPaletteEntry& colour) { return SrgbToOkLch(FromBytes(colour)); }

double HueDistance(double first, double second)
{
    const double d = std::fabs(first - second);
    return std::min(d, 360 - d);
}

TPaletteEntry WithLightness(const OkLch& colour, double lightness)
{
    return ToBytes(GamutMapToSrgb(OkLch{lightness, colour.c, colour.h}));
}

} // namespace

PictureColours QuantisePicture(const std::vector<PicturePixel>& pixels, std::size_t count)
{
    PictureColours result;
    std::vector<std::uint32_t> keys;
    const std::vector<Point> points = GatherColours(pixels, keys);
    if (points.empty() || count == 0) return result;
    // Cuts and most rounds on the cells, the last rounds on the colours themselves.
    const std::vector<Point> cells = Cells(points, keys);
    std::vector<OkLab> means;
    for (const Cluster& c : KMeans(cells, VarianceCuts(cells, std::max(count, ClusterCount)), KMeansRounds))
        means.push_back(c.mean);
    std::vector<Cluster> clusters = KMeans(points, means, ExactRounds);
    JoinNearClusters(clusters);
    KeepMostDistinct(clusters, count);
    double total = 0;
    for (const Cluster& c : clusters) total += c.weight;
    std::sort(clusters.begin(), clusters.end(), [](const Cluster& x, const Cluster& y) {
        if (x.weight != y.weight) return x.weight > y.weight;
        return std::tie(x.mean.l, x.mean.a, x.mean.b) < std::tie(y.mean.l, y.mean.a, y.mean.b);
    });
    for (const Cluster& c : clusters) {
        const TPaletteEntry colour = ToBytes(OkLabToSrgb(c.mean));
        result.colours.push_back({colour, c.weight / total});
        if (LchOf(colour).c > GreyChroma) result.grey = false;
    }
    return result;
}

std::vector<std::size_t> RankPictureColours(const PictureColours& picture)
{
    const std::vector<PictureColour>& colours = picture.colours;
    std::vector<OkLch> lch;
    lch.reserve(colours.size());
    for (const PictureColour& c : colours) lch.push_back(LchOf(c.colour));
    struct Scored {
        std::size_t index;
        double score;
    };
    std::vector<Scored> scored;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        if (lch[i].c <= GreyChroma) continue;
        // A hue counts with the colours of its neighbourhood: shades of one object add up.
        double hueShare = 0;
        for (std::size_t j = 0; j < colours.size(); ++j)
            if (lch[j].c > GreyChroma && HueDistance(lch[i].h, lch[j].h) <= HueNeighbourhood)
                hueShare += colours[j].share;
        if (hueShare < (lch[i].c >= VividChroma ? LeastVividShare : LeastRankedShare)) continue;
        const double chroma = lch[i].c - TargetChroma;
        const double score = ShareWeight * hueShare + chroma * (chroma > 0 ? ChromaAboveWeight : ChromaBelowWeight);
        scored.push_back({i, score});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& x, const Scored& y) { return x.score > y.score; });
    // The widest spread of hues that still gives enough colours, down to a least gap.
    std::vector<std::size_t> ranked;
    for (double gap = WidestHueGap; gap >= HueNeighbourhood; gap -= 1) {
        ranked.clear();
        for (const Scored& s : scored) {
            if (std::any_of(ranked.begin(), ranked.end(),
                            [&](std::size_t k) { return HueDistance(lch[k].h, lch[s.index].h) < gap; }))
                continue;
            ranked.push_back(s.index);
            if (ranked.size() == RankedWanted) break;
        }
        if (ranked.size() == RankedWanted) break;
    }
    return ranked;
}

namespace {

double DeltaE(const TPaletteEntry& x, const TPaletteEntry& y)
{
    return Ciede2000(SrgbToLab(FromBytes(x)), SrgbToLab(FromBytes(y)));
}

// The roles chosen so far, and what a next one must keep to.
struct Page {
    std::vector<TPaletteEntry> chosen;
    TPaletteEntry fond;
    bool Apart(const TPaletteEntry& colour) const
    {
        return std::all_of(chosen.begin(), chosen.end(),
                           [&](const TPaletteEntry& c) { return DeltaE(colour, c) >= LeastRoleDistance; });
    }
    bool StandsOut(const TPaletteEntry& colour) const { return ContrastRatio(colour, fond) >= ProposedToniqueContrast; }
};

// The colour's hue and chroma at the nearest lightness where `fits` holds: its own first,
// then a step darker or lighter, further each time. Nothing where no lightness fits.
template <typename Fits>
std::optional<TPaletteEntry> AtNearestLightness(const OkLch& colour, Fits fits)
{
    constexpr double Step = 0.025;
    for (int k = 0; k <= 2 * static_cast<int>(1 / Step); ++k) {
        // The steps go out from the colour's own lightness by whole steps, one side then the other.
        const int steps = (k + 1) / 2;
        const double l = colour.l + (k % 2 ? 1 : -1) * Step * steps;
        if (l < 0 || l > 1) continue;
        const TPaletteEntry at = WithLightness(colour, l);
        if (fits(at)) return at;
    }
    return std::nullopt;
}

// The harmonies a missing third colour is taken from, in the order they are tried: the
// base colour's palette entry at the scheme's second offset.
constexpr std::array<std::size_t, 3> TroisiemeHarmonies = {2, 0, 1};

} // namespace

RoleProposal ProposeRoles(const PictureColours& picture, int greyHue)
{
    RoleProposal proposal{};
    const std::vector<PictureColour>& colours = picture.colours;
    if (colours.empty()) {
        for (const InitialRole& role : InitialRoleColours) proposal.roles[role.role] = role.colour;
        proposal.base = NearestBaseColour(EntryFromColourValue(proposal.roles[roDominante]), greyHue);
        proposal.typoOnFond =
            ContrastRatio(EntryFromColourValue(proposal.roles[roTypo]), EntryFromColourValue(proposal.roles[roFond]));
        return proposal;
    }
    std::vector<OkLch> lch;
    lch.reserve(colours.size());
    for (const PictureColour& c : colours) lch.push_back(LchOf(c.colour));

    // Fond: the most used light colour, else a light tint of the most used colour (a dark
    // picture's page is not one of its lights); typo: the most used dark one, else the
    // darkest. Colours come by share, so the first found is the most used.
    const auto firstWhere = [&](auto test) -> std::ptrdiff_t {
        for (std::size_t i = 0; i < lch.size(); ++i)
            if (test(lch[i])) return static_cast<std::ptrdiff_t>(i);
        return -1;
    };
    const auto darkest = [&] {
        std::size_t best = 0;
        for (std::size_t i = 1; i < lch.size(); ++i)
            if (lch[i].l < lch[best].l) best = i;
        return best;
    };
    const std::ptrdiff_t fondAt = firstWhere([](const OkLch& c) { return c.l >= LightFond; });
    const std::ptrdiff_t typoAt = firstWhere([](const OkLch& c) { return c.l <= DarkTypo; });
    const std::size_t fondIndex = fondAt >= 0 ? static_cast<std::size_t>(fondAt) : colours.size();
    const std::size_t typoIndex = typoAt >= 0 ? static_cast<std::size_t>(typoAt) : darkest();
    TPaletteEntry fondBytes =
        fondAt >= 0 ? colours[fondIndex].colour
                    : ToBytes(GamutMapToSrgb(OkLch{TintLightness, std::min(lch[0].c, TintChroma), lch[0].h}));
    TPaletteEntry typoBytes = colours[typoIndex].colour;
    OkLch fond = LchOf(fondBytes);
    OkLch typo = lch[typoIndex];
    if (fond.l < typo.l) std::swap(fond, typo), std::swap(fondBytes, typoBytes);

    // Fond goes towards white and typo towards black, each by the same part of its way
    // there, and only by the least part that gives the contrast.
    if (ContrastRatio(typoBytes, fondBytes) < ProposedTypoContrast) {
        const auto at = [&](double t) {
            return std::pair{WithLightness(fond, fond.l + t * (1 - fond.l)), WithLightness(typo, typo.l * (1 - t))};
        };
        double low = 0, high = 1;
        for (int step = 0; step < 40; ++step) {
            const double t = (low + high) / 2;
            const auto [f, x] = at(t);
            (ContrastRatio(x, f) >= ProposedTypoContrast ? high : low) = t;
        }
        std::tie(fondBytes, typoBytes) = at(high);
    }
    proposal.roles[roFond] = ColourValue(fondBytes);
    proposal.roles[roTypo] = ColourValue(typoBytes);
    proposal.typoOnFond = ContrastRatio(typoBytes, fondBytes);

    // The three colours of the page come from the ranked colours, each far enough from
    // the roles already chosen; where the picture runs out, from its colours at another
    // lightness and from the base colour's harmonies.
    const std::vector<std::size_t> ranked = RankPictureColours(picture);
    Page page{{fondBytes, typoBytes}, fondBytes};
    const auto set = [&](TRole role, const TPaletteEntry& colour) {
        proposal.roles[role] = ColourValue(colour);
        page.chosen.push_back(colour);
    };
    // The colour the others turn from: the top-ranked one, or for a picture of greys its
    // most used grey between fond and typo (else its most used).
    std::size_t first = 0;
    if (!ranked.empty()) {
        first = ranked.front();
    } else {
        for (std::size_t i = colours.size(); i-- > 0;)
            if (i != fondIndex && i != typoIndex) first = i;
    }
    proposal.base = NearestBaseColour(colours[first].colour, greyHue);

    // Tonique: the most vivid ranked colour that stands out from fond, else the most vivid
    // (or the first colour) at the nearest lightness that does.
    std::vector<std::size_t> byChroma = ranked;
    std::stable_sort(byChroma.begin(), byChroma.end(),
                     [&](std::size_t x, std::size_t y) { return lch[x].c > lch[y].c; });
    std::optional<std::size_t> toniqueAt;
    for (std::size_t i : byChroma)
        if (page.StandsOut(colours[i].colour) && page.Apart(colours[i].colour)) {
            toniqueAt = i;
            break;
        }
    if (toniqueAt) {
        set(roTonique, colours[*toniqueAt].colour);
    } else {
        const std::size_t from = byChroma.empty() ? first : byChroma.front();
        const auto fits = [&](const TPaletteEntry& c) { return page.StandsOut(c) && page.Apart(c); };
        set(roTonique, AtNearestLightness(lch[from], fits).value_or(typoBytes));
    }

    // Dominante and troisième: the next ranked colours of hues of their own.
    std::size_t next = 0;
    const auto nextRanked = [&]() -> std::optional<TPaletteEntry> {
        for (; next < ranked.size(); ++next) {
            const std::size_t i = ranked[next];
            if (toniqueAt && i == *toniqueAt) continue;
            if (page.Apart(colours[i].colour)) return colours[ranked[next++]].colour;
        }
        return std::nullopt;
    };
    const auto apart = [&](const TPaletteEntry& c) { return page.Apart(c); };
    if (const auto dominante = nextRanked()) {
        set(roDominante, *dominante);
    } else {
        // One hue in the picture: the first colour at the nearest lightness that keeps apart.
        set(roDominante, AtNearestLightness(lch[first], apart).value_or(colours[first].colour));
    }
    if (const auto troisieme = nextRanked()) {
        set(roTroisieme, *troisieme);
        return proposal;
    }
    // No other hue: a harmony of the base colour, from its own palette.
    for (std::size_t scheme : TroisiemeHarmonies) {
        const int position = HarmonySchemes[scheme].offsets[1];
        const TPaletteEntry entry =
            PaletteEntryAt(proposal.base.hue, proposal.base.saturation, proposal.base.luminosity, position);
        if (const auto at = AtNearestLightness(LchOf(entry), apart)) {
            proposal.troisiemeHarmony = static_cast<int>(scheme);
            set(roTroisieme, *at);
            return proposal;
        }
    }
    set(roTroisieme, AtNearestLightness(lch[first], apart).value_or(colours[first].colour));
    return proposal;
}

std::string PictureColoursJson(const PictureColours& colours, const RoleProposal& proposal)
{
    // Shares in ten-thousandths, the rounding handed out by largest remainder so that the
    // printed shares still sum to 1.
    constexpr long Scale = 10000;
    const std::size_t n = colours.colours.size();
    std::vector<long> parts(n);
    std::vector<std::size_t> byRemainder(n);
    long given = 0;
    for (std::size_t i = 0; i < n; ++i) {
        parts[i] = static_cast<long>(std::floor(colours.colours[i].share * Scale));
        given += parts[i];
        byRemainder[i] = i;
    }
    std::stable_sort(byRemainder.begin(), byRemainder.end(), [&](std::size_t x, std::size_t y) {
        return colours.colours[x].share * Scale - static_cast<double>(parts[x]) >
               colours.colours[y].share * Scale - static_cast<double>(parts[y]);
    });
    for (std::size_t k = 0; n > 0 && given < Scale; ++k, ++given) ++parts[byRemainder[k % n]];

    std::string json = "{\"colours\": [";
    for (std::size_t i = 0; i < n; ++i) {
        char share[32];
        std::snprintf(share, sizeof share, "%ld.%04ld", parts[i] / Scale, parts[i] % Scale);
        json += (i ? ", " : "") + std::string("{\"hex\": \"") + CodeText(colours.colours[i].colour) +
                "\", \"share\": " + share + "}";
    }
    const auto code = [&](TRole role) { return "\"" + CodeText(EntryFromColourValue(proposal.roles[role])) + "\""; };
    json += "], \"base\": {\"hue\": " + std::to_string(proposal.base.hue) +
            ", \"saturation\": " + std::to_string(proposal.base.saturation) +
            ", \"luminosity\": " + std::to_string(proposal.base.luminosity) +
            "}, \"roles\": {\"fond\": " + code(roFond) + ", \"dominante\": " + code(roDominante) +
            ", \"tonique\": " + code(roTonique) + ", \"troisieme\": " + code(roTroisieme) +
            ", \"typo\": " + code(roTypo) + "}}";
    return json;
}
