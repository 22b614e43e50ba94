#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QValidator>

#include <cstddef>
#include <optional>
#include <string>

namespace kalmoren::ui {

// Judges each edit by the user against the text before it. The field filters
// typing, input-method commits and pastes itself; this catches what it does
// not see, such as a drop. The characters an edit puts in must all be digits
// or points, and the text after it must fit the limit; an edit that only
// takes characters out always passes. A refused edit is undone whole, so a
// drop that holds a bad character or does not fit is never cut to what would
// pass.
class EditValidator final : public QValidator {
public:
    explicit EditValidator(int limit) : limit_(limit) {}

    // The most characters a user's edit may leave in the field.
    int limit() const { return limit_; }

    // The field's text as the last accepted change left it.
    void setTextBefore(const QString& text) { before_ = text; }

    State validate(QString& text, int& cursor) const override;

private:
    int limit_;
    QString before_;
};

// The entry field of the bond pages. The user can put in digits and points
// only, up to the field's length limit: typed and input-method characters one
// by one, read as their ASCII twins ("１２。５" is 12.5); a paste (Shift+Insert,
// the context menu, the middle button's X selection) whole or not at all, once
// trimmed and freed of grouping commas. Delete and Backspace empty the whole
// field; Ctrl+C, Ctrl+X, Ctrl+V and Enter do nothing. Texts the program puts
// in (clears, imports) go in whole through putText.
class NumericField final : public QLineEdit {
    Q_OBJECT

public:
    explicit NumericField(int limit, QWidget* parent = nullptr);

    // The text as the calculations take it.
    std::string calculationText() const { return text().toStdString(); }

    // Puts the program's own text in, character for character: neither the
    // character filter nor the length limit applies (an imported "1,825" keeps
    // its comma, a remaining period of "100.9972602" all eleven characters).
    void putText(const QString& text);
    // The program's texts go through putText, the user's through the keyboard.
    void setText(const QString&) = delete;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Undo, cut, copy, paste, delete and select all, in Japanese, showing only
    // the keys that work here.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void acceptText(const QString& text);
    // How many characters the field takes in place of its selection.
    std::size_t room() const;
    // The clipboard's text as a paste would put it in, or nothing.
    std::optional<QString> pasteOf(QClipboard::Mode mode) const;
    // Pastes what the clipboard holds, if the paste rule lets it in.
    void pasteFrom(QClipboard::Mode mode);

    EditValidator validator_;
};

// What an edit put into `after` in place of part of `before`: the characters
// between their longest common start and their longest common end.
//   "12" -> "125": "5"     "1,825" -> "1,8250": "0"     "12.5" -> "": ""
QStringView insertedPart(const QString& before, const QString& after);

} // namespace kalmoren::ui
