/*
 * Derives screen reader names from label texts and joins name parts, leaving out an empty part
 * together with its comma.
 */
#include "controls/accessible_names.h"

#include <QLabel>
#include <QRegularExpression>

namespace vorlan {

QString AccessibleText(const QString& shown) {
    QString text = shown;
    // "&&" stands for one "&"; a single "&" marks the mnemonic.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    // Doubled marks are parked as U+0001 meanwhile, so this removes only single ones: "Save &&
    // &Load" becomes "Save & Load".
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0x1), QLatin1Char('&'));
    static const QRegularExpression kBreaks(QStringLiteral("\\s*\\n\\s*"));
    text.replace(kBreaks, QStringLiteral(" "));
    return text.trimmed();
}

void NameFromBuddies(QWidget& root) {
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (QWidget* control = label->buddy())
            control->setAccessibleName(AccessibleText(label->text()));
    }
}

QString QualifiedName(const QString& what, const QString& where) {
    if (where.isEmpty())
        return what;
    return what.isEmpty() ? where : what + QStringLiteral(", ") + where;
}

}  // namespace vorlan
