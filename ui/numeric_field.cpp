#include "ui/numeric_field.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace kalmoren::ui {

namespace {

bool isFieldCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

bool isFieldText(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), isFieldCharacter);
}

// Ctrl with a printable key gives a control character (Ctrl+C is 0x03), which
// the filter discards like any other character that is not a digit or point.
bool deliversCharacter(const QKeyEvent& event)
{
    const bool controlCharacter = event.modifiers().testFlag(Qt::ControlModifier) &&
                                  event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde;
    return controlCharacter || !event.text().isEmpty();
}

} // namespace

QStringView insertedPart(const QString& before, const QString& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return QStringView(after).mid(start, after.size() - start - end);
}

QValidator::State EditValidator::validate(QString& text, int&) const
{
    const QStringView inserted = insertedPart(before_, text);
    if (inserted.isEmpty())
        return Acceptable;
    return text.size() <= limit_ && isFieldText(inserted) ? Acceptable : Invalid;
}

QString narrowDigits(const QString& text)
{
    QString narrow = text;
    for (QChar& c : narrow) {
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
        else if (c == u'．')
            c = u'.';
    }
    return narrow;
}

NumericField::NumericField(int limit, QWidget* parent) : QLineEdit(parent), validator_(limit)
{
    // No QLineEdit::setMaxLength: it would cut a long paste to fit instead of
    // refusing it, and cut the program's own texts too. The validator holds
    // the limit, and learns each text the field takes.
    setValidator(&validator_);
    connect(this, &QLineEdit::textChanged, this, &NumericField::acceptText);
    setAlignment(Qt::AlignRight);
}

void NumericField::putText(const QString& text)
{
    // Without the validator the text goes in as it is, and the field counts it
    // as valid: the user's next edit is judged on its own.
    setValidator(nullptr);
    QLineEdit::setText(text);
    setValidator(&validator_);
}

void NumericField::acceptText(const QString& text)
{
    validator_.setTextBefore(text);
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        clear();
        return;
    }
    if (!deliversCharacter(*event)) {
        // Keys that are no characters keep their usual work: the arrows,
        // Home and End, Shift+Insert (whose paste the validator judges).
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = narrowDigits(event->text());
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    if (!control && !typed.isEmpty() && isFieldText(typed))
        insert(typed); // the validator still holds the length limit
}

void NumericField::inputMethodEvent(QInputMethodEvent* event)
{
    // Japanese users often type with the input method on: "１２．５" is 12.5.
    const QString committed = narrowDigits(event->commitString());
    if (committed == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent narrowed(event->preeditString(), event->attributes());
    narrowed.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&narrowed);
}

} // namespace kalmoren::ui
