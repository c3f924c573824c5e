#include "dialogs/limited_edit.h"

#include <QLineEdit>
#include <memory>

namespace vorlan {

void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused) {
    auto previous = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, previous](const QString& text) {
        // Program-set texts (setText) become the new reference too.
        if (!edit->isModified())
            *previous = text;
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit, previous, accepts, refused](const QString& text) {
                         if (accepts(previous->toStdString(), text.toStdString())) {
                             *previous = text;
                             return;
                         }
                         edit->setText(*previous);
                         edit->setCursorPosition(static_cast<int>(previous->size()));
                         if (refused)
                             refused();
                     });
}

}  // namespace vorlan
