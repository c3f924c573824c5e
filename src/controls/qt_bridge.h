#pragma once

// The few conversions between the program's own types and Qt's that every widget needs: a
// colour of the colour table, the interface font, a text of the text tables, and UTF-8 text.

#include <QColor>
#include <QFont>
#include <QString>

#include <algorithm>
#include <string>
#include <string_view>

#include "resources/colours.h"
#include "resources/texts.h"

namespace vorlan {

// The family of every text the program draws itself (Arial in the layout).
inline const QString& InterfaceFontFamily() {
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}

// The interface font at a size in points (at least 1).
inline QFont InterfaceFont(int points) {
    QFont font(InterfaceFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(std::max(1, points));
    return font;
}

inline QColor ToQColor(const Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

inline QColor ToQColor(const ColourTable& colours, ColourKey key) {
    return ToQColor(colours[key]);
}

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of `key` in `section` of the string table.
inline QString UiText(const CVermischtes& texts, const std::string& section,
                      const std::string& key) {
    return ToQString(texts.GetString(section, key));
}

}  // namespace vorlan
