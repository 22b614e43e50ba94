#pragma once

#include <QLineEdit>
#include <QValidator>

namespace kalmoren::ui {

// Accepts a field text made of digits and "." only, no longer than the limit.
// It judges every edit by the user as a whole: a typed character, a paste by
// the context menu or Shift+Insert, a drop, an input-method commit. An edit it
// refuses is undone, so a paste that holds a bad character or does not fit is
// refused whole, never cut.
class FieldTextValidator final : public QValidator {
public:
    explicit FieldTextValidator(int limit) : limit_(limit) {}

    State validate(QString& text, int& cursor) const override;

private:
    int limit_;
};

// The entry field of the bond pages. The user can put in digits and points
// only, up to the field's length limit; full-width digits and the full-width
// point from a Japanese input method come in as their ASCII forms. Delete and
// Backspace empty the whole field; Ctrl+C, Ctrl+X, Ctrl+V and Enter do nothing.
// Texts the program puts in (clears, imports) go in whole through putText.
class NumericField final : public QLineEdit {
    Q_OBJECT

public:
    explicit NumericField(int limit, QWidget* parent = nullptr);

    // The most characters the user can put in.
    int limit() const { return limit_; }

    // Puts the program's own text in, character for character: neither the
    // character filter nor the length limit applies (an imported "1,825" keeps
    // its comma, a remaining period of "100.9972602" all eleven characters).
    void putText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    int limit_;
    FieldTextValidator validator_;
};

// Full-width digits and the full-width point as ASCII; other characters stay.
QString narrowDigits(const QString& text);

} // namespace kalmoren::ui
