#include "maskedlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace nz330 {

MaskedLineEdit::MaskedLineEdit(MaskedField& field, QWidget* parent)
    : QLineEdit(parent), field_(field) {
    setObjectName(field.name());
    setToolTip(field.hint());
    if (!isMasked() && field.maxLength() > 0)
        setMaxLength(field.maxLength());
    setDragEnabled(false);
    setAcceptDrops(false);
    // The context menu edits behind the mask's back (undo, paste of anything).
    setContextMenuPolicy(Qt::NoContextMenu);
    showModel();
    setCursorPosition(0);
    subscription_ = field_.subscribe([this] { showModel(); });
    // Edits the keyboard handling below does not cover (word deletes and the like) still
    // reach the model, position by position.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = cursorPosition();
        edited_ = true;
        field_.setDisplayText(text);
        showModel();
        setCursorPosition(qMin(cursor, QLineEdit::text().size()));
    });
}

MaskedLineEdit::~MaskedLineEdit() {
    field_.unsubscribe(subscription_);
}

void MaskedLineEdit::showModel() {
    const QString display = field_.displayText();
    if (QLineEdit::text() == display)
        return;
    const int cursor = cursorPosition();
    setText(display);
    setCursorPosition(qMin(cursor, display.size()));
}

void MaskedLineEdit::refuse() {
    QApplication::beep();
    emit refused();
}

void MaskedLineEdit::commit(const QString& display, int cursor) {
    edited_ = true;
    // What was typed shows before the model's change checks run, so a rejected value stays in
    // sight while its message is open and the reset follows the message.
    setText(display);
    setCursorPosition(qBound(0, cursor, display.size()));
    field_.setDisplayText(display);
    showModel();
    setCursorPosition(qBound(0, cursor, QLineEdit::text().size()));
}

bool MaskedLineEdit::typeText(const QString& typed) {
    const EditMask& mask = field_.mask();
    const int length = mask.length();
    QString display = field_.displayText();
    int pos = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selectionEnd = hasSelectedText() ? selectionStart() + selectedText().size() : pos;

    bool typedAny = false;
    bool tookAny = false;
    for (const QChar c : typed) {
        // Typing the literal that stands at the cursor just steps over it.
        if (pos < length && mask.isLiteral(pos) && c == mask.literalAt(pos)) {
            ++pos;
            tookAny = true;
            continue;
        }
        while (pos < length && mask.isLiteral(pos))
            ++pos;
        if (pos >= length || !mask.accepts(pos, c))
            break;
        if (!typedAny) {
            // The selection goes only once a character has been taken.
            for (int p = pos; p < selectionEnd; ++p)
                if (!mask.isLiteral(p))
                    display[p] = mask.blank();
        }
        display[pos] = mask.convert(pos, c);
        ++pos;
        typedAny = tookAny = true;
    }
    if (!tookAny)
        return false;
    while (pos < length && mask.isLiteral(pos))
        ++pos;
    if (typedAny)
        commit(display, pos);
    else
        setCursorPosition(pos);
    return true;
}

void MaskedLineEdit::clearPositions(int from, int to, int cursor) {
    const EditMask& mask = field_.mask();
    QString display = field_.displayText();
    for (int p = qMax(0, from); p < qMin(to, mask.length()); ++p)
        if (!mask.isLiteral(p))
            display[p] = mask.blank();
    commit(display, cursor);
}

void MaskedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isMasked()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int cursor = cursorPosition();
    const int selFrom = hasSelectedText() ? selectionStart() : cursor;
    const int selTo = hasSelectedText() ? selectionStart() + selectedText().size() : cursor;

    if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        if (hasSelectedText()) {
            clearPositions(selFrom, selTo, selFrom);
            return;
        }
        int pos = cursor - 1;
        while (pos >= 0 && field_.mask().isLiteral(pos))
            --pos;
        if (pos >= 0)
            clearPositions(pos, pos + 1, pos);
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        clearPositions(selFrom, hasSelectedText() ? selTo : cursor + 1, selFrom);
        return;
    }
    if (event == QKeySequence::Paste) {
        if (!typeText(QApplication::clipboard()->text()))
            refuse();
        return;
    }
    if (event == QKeySequence::Cut) {
        if (hasSelectedText()) {
            copy();
            clearPositions(selFrom, selTo, selFrom);
        }
        return;
    }
    if (event == QKeySequence::Undo || event == QKeySequence::Redo)
        return;

    const QString text = event->text();
    const bool printable = !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                                          [](QChar c) { return c.isPrint(); });
    if (printable && !(event->modifiers() & Qt::ControlModifier)) {
        if (!typeText(text))
            refuse();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void MaskedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!isMasked() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (!typeText(event->commitString()))
        refuse();
    event->accept();
}

void MaskedLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!entered_)
        edited_ = false;
    entered_ = true;
}

bool MaskedLineEdit::focusNextPrevChild(bool next) {
    if (mustStay()) {
        refuse();
        return true;
    }
    return QLineEdit::focusNextPrevChild(next);
}

void MaskedLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason: // another window (a message box) came up
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    default:
        break;
    }
    if (!entered_)
        return; // the focus only passed through on its way back to another field
    if (!isEnabled())
        return; // the window is disabled while a procedure runs: the field is not left
    if (mustStay() && isVisible()) {
        // Take the focus straight back; the widget that was about to get it never sees it.
        refuse();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    entered_ = false;
    if (leaveHook_) {
        // The check may show a message box: let the focus change finish first.
        leavePending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!leavePending_)
                    return;
                leavePending_ = false;
                leaveHook_();
            },
            Qt::QueuedConnection);
    }
}

} // namespace nz330
