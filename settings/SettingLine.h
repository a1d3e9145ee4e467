#pragma once

#include "platform/SettingsFileReader.h"
#include "platform/TextFileWriter.h"
#include "settings/SettingsGroup.h"

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

// "True"/"False" in any letter case, or a number (0 is False); nullopt for
// any other text.
std::optional<bool> TextToBoolean(const QString& text);

// The number at the start of a settings value, rounded half to even; nullopt
// when it does not fit T.
template <typename T> std::optional<T> NumberFitting(const QString& value) {
    const double n = SettingsFileReader::RoundHalfEven(SettingsFileReader::NumberAtStart(value));
    if (n < double(std::numeric_limits<T>::min()) || n > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(n);
}

// How a value of type T stands on its line: parse gives nullopt for text that
// holds no such value (the line is then bad and the load repairs it).
template <typename T> struct LineTextForm {
    std::optional<T> (*parse)(const QString& text);
    QString (*format)(const T& value);
};

// The forms of the plain types the settings files have always held: text as
// it stands; a Boolean as "True"/"False", read True exactly for "True"; a
// whole number with a leading blank when not negative.
template <typename T> LineTextForm<T> PlainTextForm() {
    if constexpr (std::is_same_v<T, QString>) {
        return {[](const QString& text) { return std::optional<QString>(text); },
                [](const QString& value) { return value; }};
    } else if constexpr (std::is_same_v<T, bool>) {
        return {
            [](const QString& text) { return std::optional<bool>(text == QLatin1String("True")); },
            [](const bool& value) { return QString::fromLatin1(value ? "True" : "False"); }};
    } else {
        static_assert(std::is_integral_v<T>, "a plain line holds text, a Boolean or a number");
        return {[](const QString& text) { return NumberFitting<T>(text); },
                [](const T& value) { return TextFileWriter::FormatNumber(qint64(value)); }};
    }
}

// A Boolean read with the general conversion ("true" and "-1" count too);
// other text makes the line bad.
LineTextForm<bool> AnyBooleanTextForm();

// One line of a settings file, a row of its settings value's line table: the
// field it holds, the value a new installation starts with, the form of its
// text, and, where the documented behaviour asks for it, the saved flag that
// clsOptions::Set marks when the setting changes and the group of lines that
// a load defaults together. Reading, writing, defaults and repair are generic
// over a table, so adding a setting is adding its row.
template <typename Values> class SettingLine {
public:
    // Damaged: the line holds a control character (a NUL, say), which no
    // value the program writes does; the file was damaged, not written by an
    // older version, and wants repairing even where a bad value would pass.
    enum class Outcome { Read, Missing, Bad, Damaged };

    template <typename T>
    SettingLine(T Values::*field, std::type_identity_t<T> defaultValue,
                LineTextForm<T> form = PlainTextForm<T>())
        : m_read([field, form](Values& values, const QString& text) {
              const std::optional<T> value = form.parse(text);
              if (value)
                  values.*field = *value;
              return value.has_value();
          }),
          m_format([field, form](const Values& values) { return form.format(values.*field); }),
          m_reset([field, defaultValue](Values& values) { values.*field = defaultValue; }),
          m_address([field](const Values& values) -> const void* { return &(values.*field); }) {}

    SettingLine Marks(SavedFlag flag) && {
        m_marks = flag;
        return std::move(*this);
    }
    SettingLine InResetGroup(int group) && {
        m_group = group;
        return std::move(*this);
    }

    Outcome Read(SettingsFileReader& reader, Values& values) const {
        if (reader.AtEnd())
            return Outcome::Missing;
        const QString text = reader.ReadText();
        for (const QChar c : text)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
                return Outcome::Damaged;
        return m_read(values, text) ? Outcome::Read : Outcome::Bad;
    }
    void Write(TextFileWriter& writer, const Values& values) const {
        writer.WriteText(m_format(values));
    }
    void Reset(Values& values) const { m_reset(values); }
    // Whether this line holds the field at that address of values.
    bool Holds(const Values& values, const void* field) const { return m_address(values) == field; }
    SavedFlag MarkedFlag() const { return m_marks; }
    int ResetGroup() const { return m_group; }

private:
    std::function<bool(Values&, const QString&)> m_read;
    std::function<QString(const Values&)> m_format;
    std::function<void(Values&)> m_reset;
    std::function<const void*(const Values&)> m_address;
    SavedFlag m_marks = SavedFlag::None;
    int m_group = 0;
};
