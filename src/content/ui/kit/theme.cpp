/*
 * Fills a Theme from theme.json on the first call of GetTheme and hands out that one object from
 * then on. Tables pair each key in the file with a member of Theme, and ReadTheme walks through
 * them.
 */
#include "content/ui/kit/theme.h"

#include "content/description.h"

namespace quib {
namespace {

// A key and a pointer to the member that it fills. A new colour, measure or role needs an entry in
// the table of its type, or it is never read.
template <class T>
using Members = std::initializer_list<std::pair<std::string_view, T Theme::*>>;

constexpr Members<Color> kColors = {
    {"accent", &Theme::accent},       {"onAccent", &Theme::onAccent}, {"text", &Theme::text},
    {"mutedText", &Theme::mutedText}, {"good", &Theme::good},         {"danger", &Theme::danger},
    {"panel", &Theme::panel},         {"glass", &Theme::glass},       {"veil", &Theme::veil},
    {"control", &Theme::control},     {"well", &Theme::well},         {"edge", &Theme::edge},
    {"field", &Theme::field},         {"popup", &Theme::popup}};
constexpr Members<float> kMeasures = {{"gap", &Theme::gap},
                                      {"padding", &Theme::padding},
                                      {"margin", &Theme::margin},
                                      {"rowHeight", &Theme::rowHeight},
                                      {"panelRadius", &Theme::panelRadius},
                                      {"controlRadius", &Theme::controlRadius}};
constexpr Members<TextRole> kRoles = {{"hero", &Theme::hero},      {"title", &Theme::title},
                                      {"value", &Theme::value},    {"button", &Theme::button},
                                      {"body", &Theme::body},      {"paragraph", &Theme::paragraph},
                                      {"caption", &Theme::caption}};

TextRole ReadRole(const Description& role, const Theme& theme) {
    TextStyle style;
    style.typeface = role["typeface"].OneOf<Typeface>({{"regular", Typeface::Regular},
                                                       {"semibold", Typeface::Semibold},
                                                       {"bold", Typeface::Bold},
                                                       {"display", Typeface::Display}});
    style.size = role.Get<float>("size");
    role.Read("letterSpacing", style.letterSpacing);
    role.Read("lineSpacing", style.lineSpacing);
    role.Read("wraps", style.wraps);
    // A role names no colour of its own. It takes one of two from the theme, and without "muted"
    // that is the plain text colour.
    return {style, role.Get("muted", false) ? theme.mutedText : theme.text};
}

Theme ReadTheme() {
    const Description file = Description::Load("theme.json");
    Theme theme;
    // Colours have to be read before the roles, because ReadRole copies text and mutedText out of
    // the half-filled theme.
    for (const auto& [name, color] : kColors) theme.*color = file["colors"].Get<Color>(name);
    for (const auto& [name, measure] : kMeasures) theme.*measure = file.Get<float>(name);
    for (const auto& [name, role] : kRoles) theme.*role = ReadRole(file["text"][name], theme);
    return theme;
}

}  // namespace

const Theme& GetTheme() {
    // Initialised once, even if several threads ask at the same time. If reading throws, the next
    // call tries again. The reference stays good until the program ends.
    static const Theme kTheme = ReadTheme();
    return kTheme;
}

}  // namespace quib
