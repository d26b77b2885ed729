#pragma once

#include "fields/maskedfield.h"

#include <QLineEdit>
#include <functional>

namespace nz330 {

/// The edit widget of a MaskedField. It shows the field's displayed text and edits it as the
/// toolkit's masked edit does: typed characters overwrite the position at the cursor (literals
/// are skipped, letters converted as the mask says), Backspace and Delete empty positions, a
/// character the mask refuses beeps. A field with an unfilled required position cannot be left
/// once the installer has edited it; one that only came so (a damaged file) can, and its exit
/// check judges it.
/// The model is the only state: changes made by the program show at once, and every edit goes
/// through the model, so its change checks run as the text changes.
class MaskedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedLineEdit(MaskedField& field, QWidget* parent = nullptr);
    ~MaskedLineEdit() override;

    MaskedField& field() { return field_; }
    /// Runs after the focus has left the field (its on-leave checks); not on program changes.
    void setLeaveHook(std::function<void()> hook) { leaveHook_ = std::move(hook); }
    /// Drops the on-leave check of a leave that has not run yet: a procedure about to run the
    /// same checks itself (the pre-write check) shows each rejection once.
    void discardPendingLeave() { leavePending_ = false; }

signals:
    /// A keystroke or a leave was refused (the widget beeped).
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showModel();
    void refuse();
    /// Types text at the cursor (over the selection); false when its first character is refused.
    bool typeText(const QString& text);
    /// Empties the positions from..to-1 (literals stay) and puts the cursor at `cursor`.
    void clearPositions(int from, int to, int cursor);
    void commit(const QString& display, int cursor);
    bool isMasked() const { return !field_.isUnmasked(); }
    /// The field keeps the focus: edited, with a required position unfilled.
    bool mustStay() const { return edited_ && !field_.isComplete(); }

    MaskedField& field_;
    int subscription_ = -1;
    std::function<void()> leaveHook_;
    bool leavePending_ = false;
    /// The focus came in as the installer's choice (a focus-out without it is not a leave).
    bool entered_ = false;
    /// The installer changed the text since the focus came in.
    bool edited_ = false;
};

} // namespace nz330
