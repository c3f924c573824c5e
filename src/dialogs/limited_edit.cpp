#include "dialogs/limited_edit.h"

#include <QLineEdit>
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
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_current = text;
        });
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
    if (refused)
        QObject::connect(edit, &QLineEdit::inputRejected, edit, std::move(refused));
}

}  // namespace vorlan
