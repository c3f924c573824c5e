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
    using Respelling = std::function<std::string(const std::string&)>;

    RuleValidator(QLineEdit* edit, Rule accepts, Respelling respell)
        : QValidator(edit),
          m_accepts(std::move(accepts)),
          m_respell(std::move(respell)),
          m_current(edit->text()) {
        // Every text the edit takes, the program's own (setText) included, is the reference
        // of the next change; QLineEdit validates before it tells of a change.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_current = text; });
    }

    State validate(QString& input, int& position) const override {
        if (m_respell) {
            const QString spelled = QString::fromStdString(m_respell(input.toStdString()));
            // What was typed lies before the caret: the caret moves on by what it grew.
            const QString before =
                QString::fromStdString(m_respell(input.left(position).toStdString()));
            if (!m_accepts(m_current.toStdString(), spelled.toStdString()))
                return Invalid;
            input = spelled;
            position = static_cast<int>(before.size());
            return Acceptable;
        }
        return m_accepts(m_current.toStdString(), input.toStdString()) ? Acceptable : Invalid;
    }

  private:
    Rule m_accepts;
    Respelling m_respell;
    QString m_current;
};

}  // namespace

void GuardEdit(QLineEdit* edit,
               std::function<bool(const std::string& previous, const std::string& next)> accepts,
               std::function<void()> refused,
               std::function<std::string(const std::string&)> respell) {
    edit->setValidator(new RuleValidator(edit, std::move(accepts), std::move(respell)));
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
