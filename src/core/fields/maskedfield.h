#pragma once

#include <QChar>
#include <QString>
#include <QVector>
#include <functional>
#include <map>

namespace nz330 {

/// Change listeners of a field or a value. A listener may change the value again (a check
/// resetting it) or unsubscribe others while it runs; an unsubscribed one is not called.
class Listeners {
public:
    int subscribe(std::function<void()> listener) {
        listeners_[next_] = std::move(listener);
        return next_++;
    }
    void unsubscribe(int id) { listeners_.erase(id); }
    void notify() const {
        const auto copy = listeners_;
        for (const auto& [id, listener] : copy)
            if (listeners_.count(id))
                listener();
    }

private:
    std::map<int, std::function<void()>> listeners_;
    int next_ = 0;
};

/// An edit mask in the toolkit's notation, e.g. "000.0000;1;_" or ">A;1;_".
///   0 required digit, 9 optional digit, L required letter, l optional letter,
///   A required letter or digit, a optional letter or digit, > upper-cases what follows,
///   < lower-cases, <> neither, \ takes the next character literally; also C/c any character,
///   # optional digit or sign, _ a literal blank, ! ignored; any other character is a literal.
///   After the first ';' a 1 keeps literals in the text (0 drops them); after the second ';' the
///   character shown in an unfilled position (default '_').
class EditMask {
public:
    explicit EditMask(const QString& mask = {});

    /// Number of positions shown.
    int length() const { return int(positions_.size()); }
    bool isLiteral(int pos) const;
    /// The literal shown at pos (only for literal positions).
    QChar literalAt(int pos) const;
    /// Whether the position must be filled before the field can be left.
    bool isRequired(int pos) const;
    /// Whether c may be typed at pos (after case conversion).
    bool accepts(int pos, QChar c) const;
    /// c as it is stored at pos (upper- or lower-cased as the mask says).
    QChar convert(int pos, QChar c) const;
    QChar blank() const { return blank_; }
    bool saveLiterals() const { return saveLiterals_; }
    QString source() const { return source_; }

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, Alnum, AnyChar };
    enum class Case { None, Upper, Lower };
    struct Position {
        Kind kind;
        bool required;
        Case letterCase;
        QChar literal;
    };
    QVector<Position> positions_;
    QChar blank_ = QLatin1Char('_');
    bool saveLiterals_ = true;
    QString source_;
};

/// A masked edit field as plain data: what the installer sees, what the program reads,
/// and a notification on every change of the text.
class MaskedField {
public:
    MaskedField(QString name, const QString& mask, int maxLength, const QString& defaultText,
                QString hint = {});
    MaskedField(const MaskedField&) = delete;
    MaskedField& operator=(const MaskedField&) = delete;

    QString name() const { return name_; }
    const EditMask& mask() const { return mask_; }
    int maxLength() const { return maxLength_; }
    QString hint() const { return hint_; }
    QString defaultText() const { return defaultText_; }

    /// The field's text: every unfilled position, and every position showing the blank
    /// character, reads as ' '; literals are kept when the mask saves them.
    QString text() const;
    /// Exactly what the field shows: unfilled positions show the blank character.
    QString displayText() const { return display_; }

    /// Sets the text as the program does (a reset, a file load): the characters fill the
    /// positions in order (literal positions take the literal), a blank or a character the
    /// position does not accept leaves it unfilled, the rest stays unfilled.
    void setText(const QString& text);
    /// Sets what is shown, as an editor does after a keystroke: the same rules, but the text
    /// is matched position by position against the displayed form.
    void setDisplayText(const QString& display);

    /// Puts c at pos as typing does; false (and no change) when the mask does not accept it.
    bool typeAt(int pos, QChar c);
    /// Empties the position (shows the blank character), as Delete/Backspace do.
    void clearAt(int pos);
    /// Whether the position is unfilled.
    bool isUnfilled(int pos) const;
    /// No required position is unfilled: the field can be left.
    bool isComplete() const;

    /// Called after every change of the text (also for changes made by a listener).
    int subscribe(std::function<void()> listener);
    void unsubscribe(int id);

    /// A field without mask: a plain text of at most maxLength characters (0: no limit).
    bool isUnmasked() const { return mask_.length() == 0; }

private:
    /// The display form of input: positional matches display text (literals occupy their
    /// positions); otherwise literals are consumed only when the mask saves them.
    QString normalized(const QString& input, bool positional) const;
    void replaceDisplay(const QString& display);

    QString name_;
    EditMask mask_;
    int maxLength_;
    QString defaultText_;
    QString hint_;
    QString display_;
    Listeners listeners_;
};

/// A value with change notification: a check box's state, a radio group's item index.
template <typename T> class Observable {
public:
    explicit Observable(T initial = T{}) : value_(initial) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    T get() const { return value_; }
    operator T() const { return value_; }
    void set(T value) {
        if (value == value_)
            return;
        value_ = value;
        listeners_.notify();
    }
    Observable& operator=(T value) {
        set(value);
        return *this;
    }
    int subscribe(std::function<void()> listener) {
        return listeners_.subscribe(std::move(listener));
    }
    void unsubscribe(int id) { listeners_.unsubscribe(id); }

private:
    T value_;
    Listeners listeners_;
};

/// A check box of a parameter panel.
using CheckBox = Observable<bool>;
/// A radio group of a parameter panel: the item index of its choice.
using RadioGroup = Observable<int>;

} // namespace nz330
