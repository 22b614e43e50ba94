#include "ui/controls/numeric_field.h"

#include "page_rules/field_input.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace kalmoren::ui {

namespace {

bool isFieldText(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return isFieldCharacter(c.unicode()); });
}

// Ctrl with a printable key gives a control character (Ctrl+C is 0x03), which
// the filter discards like any other character that is not a digit or point.
bool deliversCharacter(const QKeyEvent& event)
{
    const bool controlCharacter = event.modifiers().testFlag(Qt::ControlModifier) &&
                                  event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde;
    return controlCharacter || !event.text().isEmpty();
}

// Shift+Insert is a key, not a character: it pastes, by the paste rule.
bool isPasteKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Insert &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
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

std::size_t NumericField::room() const
{
    // An imported text may already be longer than the limit.
    return std::size_t(
        std::max<qsizetype>(0, validator_.limit() - (text().size() - selectedText().size())));
}

std::optional<QString> NumericField::pasteOf(QClipboard::Mode mode) const
{
    const std::optional<std::string> taken =
        pastedText(QGuiApplication::clipboard()->text(mode).toStdString(), room());
    if (!taken)
        return std::nullopt;
    return QString::fromStdString(*taken);
}

void NumericField::pasteFrom(QClipboard::Mode mode)
{
    if (const std::optional<QString> taken = pasteOf(mode))
        insert(*taken);
}

void NumericField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        clear();
        return;
    }
    if (isPasteKey(*event)) {
        pasteFrom(QClipboard::Clipboard);
        return;
    }
    if (!deliversCharacter(*event)) {
        // Keys that are no characters keep their usual work: the arrows,
        // Home and End, Ctrl+Insert to copy.
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->modifiers().testFlag(Qt::ControlModifier))
        return;
    const std::string typed = typedText(event->text().toStdString(), room());
    if (!typed.empty())
        insert(QString::fromStdString(typed));
}

void NumericField::inputMethodEvent(QInputMethodEvent* event)
{
    // Japanese users often type with the input method on: its commit "９８。５"
    // is 98.5, and of "1a2" the field takes "12".
    const QString committed =
        QString::fromStdString(typedText(event->commitString().toStdString(), room()));
    if (committed == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NumericField::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection at the pointer, by the same
    // rule as any other paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumericField::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto entry = [this, menu](const char* name, const QString& caption, bool enabled,
                                    auto command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, command);
        return action;
    };
    const bool selected = hasSelectedText();
    entry("edit-undo", "元に戻す(&U)", isUndoAvailable(), &QLineEdit::undo);
    menu->addSeparator();
    entry("edit-cut", "切り取り(&T)", selected, &QLineEdit::cut);
    // Of the usual keys only these two work here: Ctrl+C, Ctrl+V and the
    // like are characters, which the field discards.
    entry("edit-copy", "コピー(&C)", selected, &QLineEdit::copy)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    entry("edit-paste", "貼り付け(&P)", pasteOf(QClipboard::Clipboard).has_value(), [this] {
        pasteFrom(QClipboard::Clipboard);
    })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    entry("edit-delete", "削除(&D)", selected, &QLineEdit::del);
    menu->addSeparator();
    entry("select-all", "すべて選択(&A)", !text().isEmpty() && selectedText() != text(),
          &QLineEdit::selectAll);
    for (QAction* action : menu->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace kalmoren::ui
