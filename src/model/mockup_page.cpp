// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/mockup_page.h"

#include "model/colour_exports.h"
#include "model/contrast.h"
#include "model/palette.h"

#include <initializer_list>

namespace {

// What follows the custom properties: the layout and the text. The regions take their
// roles as the mock-up paints them: the title band and the side boxes in Dominante with a
// gap of Fond between them; the title, the bullets, the triangles, the article headings and
// the first side box's text in Tonique; the photograph's frame and the box behind the
// second article in the third colour; every other text in Typo. The buttons keep the
// mock-up's grey, the rule under them its dark green, the rules between articles and the
// buttons' edges black, the dots on the buttons Tonique, each where it keeps 3:1 against
// what touches it (@...@ marks where StructuralColours puts them); @sombre@ is where the rules
// for a reader in dark mode go, last so that they win.
// Headings are large text (22 px bold and more), every other text is normal text, as the
// contrast report counts them.
constexpr const char* PageBody = R"page(
    * { box-sizing: border-box; }
    body {
      margin: 0;
      background: var(--fond);
      color: var(--typo);
      font: 1rem/1.5 "Liberation Sans", Arial, Helvetica, sans-serif;
    }
    .page {
      display: grid;
      grid-template-columns: minmax(13rem, 1fr) 2fr;
      grid-template-rows: auto auto 1fr auto;
      grid-template-areas: "bandeau bandeau" "cote menu" "cote contenu" "cote pied";
      min-height: 100vh;
    }
    header {
      grid-area: bandeau;
      display: grid;
      grid-template-columns: minmax(13rem, 1fr) 2fr;
      align-items: center;
      background: var(--dominante);
    }
    .logo {
      justify-self: center;
      width: 6rem;
      height: 5rem;
      margin: 1rem;
      border: 2px solid #000000;
      background: linear-gradient(135deg, #A0C8FF 0 20%, #FFE628 20% 40%, #FF961E 40% 60%,
                                  #9646C8 60% 80%, #1E46D2 80%);
    }
    h1 {
      margin: 0;
      padding: 0 1.5rem;
      color: var(--tonique);
      font-size: 2.5rem;
      letter-spacing: 0.1em;
      text-transform: uppercase;
    }
    h2 {
      margin: 0 0 0.75rem;
      font-size: 1.375rem;
      letter-spacing: 0.05em;
      text-transform: uppercase;
    }
    p { margin: 0 0 0.75rem; }
    p:last-child { margin-bottom: 0; }
    nav {
      grid-area: menu;
      margin: 0 1.5rem;
      padding: 1rem 0;
      border-bottom: 2px solid @filet-menu@;
    }
    nav ul {
      display: flex;
      flex-wrap: wrap;
      gap: 1rem;
      margin: 0;
      padding: 0;
      list-style: none;
    }
    nav a {
      display: inline-flex;
      align-items: center;
      gap: 0.5rem;
      padding: 0.25rem 1rem;
      border: 1px solid @bord-bouton@;@liseré-bouton@
      background: #CFC8CF;
      color: var(--typo);
      text-decoration: none;
    }
    nav a::before {
      content: "";
      width: 0.6rem;
      height: 0.6rem;
      border-radius: 50%;
      background: @pastille@;
    }
    a:focus-visible { outline: 3px solid var(--typo); outline-offset: 2px; }
    aside {
      grid-area: cote;
      display: flex;
      flex-direction: column;
      gap: 0.5rem;
      padding-top: 0.5rem;
    }
    aside section { padding: 1rem 1.25rem; background: var(--dominante); }
    aside section:last-child { flex-grow: 1; }
    .breve { color: var(--tonique); }
    aside h2::before {
      content: "";
      display: inline-block;
      margin-right: 0.5rem;
      border: 0.4rem solid transparent;
      border-top: 0;
      border-bottom: 0.7rem solid var(--tonique);
    }
    main { grid-area: contenu; padding: 1rem 1.5rem; }
    main h2 { color: var(--tonique); }
    .une {
      display: grid;
      grid-template-columns: 1fr auto;
      gap: 1.5rem;
      padding-bottom: 1rem;
      border-bottom: 2px solid @filet@;
    }
    figure { justify-self: start; margin: 0; border: 0.375rem solid var(--troisieme); }
    figure svg { display: block; width: 9rem; height: 13.4rem; }
    .colonnes { display: grid; grid-template-columns: 1fr 1fr; }
    .colonnes article { padding: 1rem 1.5rem 0 0; }
    .colonnes article + article { padding: 1rem 0 0 1.5rem; border-left: 2px solid @filet@; }
    .encadre { padding: 1rem; background: var(--troisieme); }
    footer { grid-area: pied; padding: 1rem 1.5rem; font-size: 0.875rem; text-align: center; }
    @media (max-width: 40rem) {
      .page, header { grid-template-columns: 1fr; }
      .page { grid-template-areas: "bandeau" "menu" "contenu" "cote" "pied"; }
      .une, .colonnes { grid-template-columns: 1fr; }
      .colonnes article, .colonnes article + article { padding: 1rem 0 0; border-left: 0; }
    }
@sombre@  </style>
</head>
<body>
  <div class="page">
    <header>
      <div class="logo"></div>
      <h1>Mon site web</h1>
    </header>
    <nav aria-label="Menu principal">
      <ul>
        <li><a href="#bienvenue">Accueil</a></li>
        <li><a href="#ateliers">Ateliers</a></li>
        <li><a href="#carnet">Carnet</a></li>
        <li><a href="#contact">Contact</a></li>
      </ul>
    </nav>
    <main>
      <article id="bienvenue" class="une">
        <div>
          <h2>Bienvenue</h2>
          <p>Depuis dix ans, notre atelier partage le goût des couleurs et des matières. Peintres du dimanche ou
          professionnels, chacun y trouve un coin de table, des conseils et de la bonne humeur.</p>
          <p>Cette page présente nos prochains rendez-vous et quelques nouvelles de la vie de l’atelier.</p>
        </div>
        <figure>
          <svg viewBox="0 0 33 49" role="img" aria-label="Un lac au pied des montagnes, sous le soleil">
            <defs>
              <linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">
                <stop offset="0" stop-color="#4682DC"/>
                <stop offset="0.67" stop-color="#C8E1FA"/>
              </linearGradient>
            </defs>
            <rect width="33" height="49" fill="url(#ciel)"/>
            <circle cx="8.5" cy="6.5" r="3.5" fill="#FFDC46"/>
            <polygon points="0,25 7,13 12,18 19,8 27,17 33,14 33,30 0,30" fill="#7882AA"/>
            <polygon points="17,10 19,8 21,10 20,11 18,11" fill="#EBF0FA"/>
            <polygon points="6,14 7,13 8,14" fill="#EBF0FA"/>
            <polygon points="0,27 10,23 20,27 27,24 33,26 33,32 0,32" fill="#468246"/>
            <rect y="31" width="33" height="5" fill="#3C78BE"/>
            <polygon points="0,36 33,35 33,49 0,49" fill="#6EAA50"/>
            <rect x="23" y="34" width="2" height="11" fill="#5A3C23"/>
            <circle cx="24" cy="31.5" r="5" fill="#1E5F2D"/>
            <ellipse cx="8.5" cy="41.5" rx="4" ry="2" fill="#286E37"/>
          </svg>
        </figure>
      </article>
      <div class="colonnes">
        <article id="ateliers">
          <h2>Nos ateliers</h2>
          <div class="encadre">
            <p>Aquarelle le mardi, croquis en plein air le jeudi, gravure le samedi matin&nbsp;: chaque séance
            accueille huit personnes au plus, pour que chacun avance à son rythme.</p>
            <p>Les débutants sont les bienvenus&nbsp;; le matériel est fourni.</p>
          </div>
        </article>
        <article id="carnet">
          <h2>Le carnet</h2>
          <p>Merci aux quarante visiteurs de l’exposition de printemps&nbsp;! Les œuvres restent accrochées
          jusqu’à la fin du mois.</p>
          <p>La prochaine sortie dessin nous mènera au bord du lac, si le temps le permet&nbsp;: rendez-vous
          devant l’atelier à neuf heures.</p>
        </article>
      </div>
    </main>
    <aside>
      <section>
        <h2>À la une</h2>
        <p class="breve">Le marché des créateurs revient sur la place du village le premier samedi du mois&nbsp;:
        céramique, linogravure, tissages et confitures maison, de neuf heures à midi.</p>
      </section>
      <section>
        <h2>Pratique</h2>
        <p>L’atelier ouvre du mardi au samedi, de 14&nbsp;h à 18&nbsp;h. Prévoyez une tenue qui ne craint pas les
        taches.</p>
        <p>Inscription sur place, au plus tard la veille de la séance.</p>
      </section>
    </aside>
    <footer id="contact">
      <p>Atelier des couleurs, 12&nbsp;rue des Tisserands. Page d’exemple composée avec Quillane.</p>
    </footer>
  </div>
</body>
</html>
)page";

constexpr double NonTextContrast = 3;
constexpr TPaletteEntry ButtonGrey{0xCF, 0xC8, 0xCF};
constexpr TPaletteEntry RuleGreen{0x00, 0x1C, 0x00};
constexpr TPaletteEntry Black{0, 0, 0};
constexpr TPaletteEntry White{255, 255, 255};

// The least contrast of `colour` against any of `grounds`.
double LeastContrast(const TPaletteEntry& colour, std::initializer_list<TPaletteEntry> grounds)
{
    double least = 21;
    for (const TPaletteEntry& ground : grounds) least = std::min(least, ContrastRatio(colour, ground));
    return least;
}

// The mock-up's own colour where it keeps 3:1 against every ground it touches; else the
// first role that does, else the grey that stands out most from all of them (black or white
// against one ground).
TPaletteEntry Kept(const TPaletteEntry& own, std::initializer_list<TPaletteEntry> grounds,
                   std::initializer_list<TPaletteEntry> roles)
{
    if (LeastContrast(own, grounds) >= NonTextContrast) return own;
    for (const TPaletteEntry& role : roles)
        if (LeastContrast(role, grounds) >= NonTextContrast) return role;
    TPaletteEntry best = Black;
    for (int v = 1; v < 256; ++v)
        if (LeastContrast({v, v, v}, grounds) > LeastContrast(best, grounds)) best = {v, v, v};
    return best;
}

void Replace(std::string& text, const std::string& marker, const std::string& by)
{
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

// `text`, each line led by `indent`.
std::string Indented(const std::string& text, const std::string& indent)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; from = end + 1, end = text.find('\n', from))
        out += indent + text.substr(from, end + 1 - from);
    return out;
}

// The dots stay Tonique's custom property while they keep its colour.
std::string DotsColour(const MockupStructure& structure, const RoleColours& roleColours)
{
    return structure.dots == EntryFromColourValue(roleColours[roTonique]) ? "var(--tonique)" : CodeText(structure.dots);
}

// The line inside the buttons' edges, where the edge alone cannot stand out from both the
// page and the buttons' grey.
std::string InnerEdge(const MockupStructure& structure)
{
    if (structure.buttonInnerEdges == structure.buttonEdges) return {};
    return "\n      box-shadow: inset 0 0 0 1px " + CodeText(structure.buttonInnerEdges) + ";";
}

// What changes for a reader in dark mode: the properties, the buttons' grey and the structure.
std::string DarkRules(const ContrastColours& dark, const MockupStructure& light)
{
    const MockupStructure structure = StructuralColours(dark);
    // The inner line is drawn, or taken away, only where it differs from the light page's.
    std::string innerEdge;
    if (structure.buttonInnerEdges != structure.buttonEdges)
        innerEdge = " box-shadow: inset 0 0 0 1px " + CodeText(structure.buttonInnerEdges) + ";";
    else if (light.buttonInnerEdges != light.buttonEdges) innerEdge = " box-shadow: none;";
    return "    @media (prefers-color-scheme: dark) {\n" +
           Indented(CssCustomProperties(CompositionNamedColours(dark.roles)), "      ") +
           "      nav { border-bottom-color: " + CodeText(structure.menuRule) +
           "; }\n"
           "      nav a { border-color: " +
           CodeText(structure.buttonEdges) + "; background: " + CodeText(EntryFromColourValue(dark.buttonGrey)) + ";" +
           innerEdge +
           " }\n"
           "      nav a::before { background: " +
           DotsColour(structure, dark.roles) +
           "; }\n"
           "      .une { border-bottom-color: " +
           CodeText(structure.rules) +
           "; }\n"
           "      .colonnes article + article { border-left-color: " +
           CodeText(structure.rules) + "; }\n    }\n";
}

} // namespace

MockupStructure StructuralColours(const ContrastColours& colours)
{
    const auto role = [&](TRole r) { return EntryFromColourValue(colours.roles[r]); };
    const TPaletteEntry fond = role(roFond), typo = role(roTypo), tonique = role(roTonique);
    const TPaletteEntry grey = EntryFromColourValue(colours.buttonGrey);
    const auto roles = {typo, tonique, role(roDominante)};
    // The rules lie on Fond, the dots on the buttons' grey, and the buttons' edges between
    // the two: one colour where one stands out from both, else an edge for each side.
    const TPaletteEntry rule = Kept(Black, {fond}, roles);
    TPaletteEntry edge = Kept(Black, {fond, grey}, roles), innerEdge = edge;
    if (LeastContrast(edge, {fond, grey}) < NonTextContrast) {
        edge = rule;
        innerEdge = Kept(Black, {grey}, roles);
    }
    return {Kept(RuleGreen, {fond}, roles), rule, edge, innerEdge,
            Kept(tonique, {grey}, {typo, role(roDominante), role(roTroisieme)})};
}

MockupStructure StructuralColours(const RoleColours& roleColours)
{
    return StructuralColours(ContrastColours{roleColours, ColourValue(ButtonGrey)});
}

std::string MockupPage(const RoleColours& roleColours, const ContrastColours& dark)
{
    // The head names the composition, and its colours are the CSS export's own text.
    std::string page = "<!DOCTYPE html>\n<html lang=\"fr\">\n<head>\n  <meta charset=\"utf-8\">\n"
                       "  <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "  <meta name=\"color-scheme\" content=\"light dark\">\n"
                       "  <title>Mon site web</title>\n  <!-- " +
                       CompositionExportTitle(roleColours) + " -->\n  <style>\n";
    page += CssCustomProperties(CompositionNamedColours(roleColours));
    std::string body = PageBody;
    const MockupStructure structure = StructuralColours(roleColours);
    Replace(body, "@filet-menu@", CodeText(structure.menuRule));
    Replace(body, "@filet@", CodeText(structure.rules));
    Replace(body, "@bord-bouton@", CodeText(structure.buttonEdges));
    Replace(body, "@liseré-bouton@", InnerEdge(structure));
    Replace(body, "@pastille@", DotsColour(structure, roleColours));
    Replace(body, "@sombre@", DarkRules(dark, structure));
    return page + body;
}
