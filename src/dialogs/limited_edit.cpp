#include "dialogs/limited_edit.h"

#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace vorlan {

namespace {

// Refuses every change the rule does not accept from the text the edit holds. QLineEdit then
// keeps its text and caret as they were, whether the change was typed or pasted, and tells so
// with inputRejected.
class RuleValidator : public QValidator {
  public:
    using Rule = std::function<bool(const std::string& previous, const std::string& next)>;

    RuleValidator(QLineEdit* edit, Rule accepts)
        : QValidator(edit), m_accepts(std::move(accepts)), m_current(edit->text()) {
        // Every text the edit takes, the program's own (setText) included, is the reference
        // of the next change; QLineEdit validates before it tells of a change.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_current = text; });
    }

    State validate(QString& input, int&) const override {
        return m_accepts(m_current.toStdString(), input.toStdString()) ? Acceptable : Invalid;
    }

  private:
    Rule m_accepts;
    QString m_current;
};

}  // namespace

void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused) {
    edit->setValidator(new RuleValidator(edit, std::move(accepts)));
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, refused = std::move(refused)] {
        // The caret goes to the end of the text that stayed, nothing selected; once the edit
        // has put back its text and selection, which it does after telling of the refusal.
        QTimer::singleShot(0, edit, [edit] {
            edit->deselect();
            edit->end(false);
        });
        if (refused)
            refused();
    });
}

}  // namespace vorlan
