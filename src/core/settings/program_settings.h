// The program's settings, kept in defaults.inf.
#pragma once

#include "core/text/fields.h"

#include <QRect>
#include <QString>

#include <array>

namespace volley {

constexpr QLatin1StringView ProgramVersion("3.0c");

/// An option that keeps the word it was stored with ("-1", "0", "True", "False") until it is changed.
class StoredFlag {
public:
    explicit StoredFlag(QString text) : text_(std::move(text)) {}

    bool IsOn() const { return ParseFlag(text_); }
    void Set(bool on) { text_ = FlagText(on); }
    const QString& Text() const { return text_; }

    bool operator==(const StoredFlag&) const = default;

private:
    QString text_;
};

struct GameOptions {
    StoredFlag statCheck{"-1"};
    StoredFlag savePlayerPrompt{"-1"};
    StoredFlag showNumbers{"0"};
    StoredFlag leagueOnExit{"0"};
    StoredFlag ownOpponentList{""}; ///< <team>.opp in place of the shared opponent.dat.

    bool operator==(const GameOptions&) const = default;
};

struct ProgramSettings {
    std::array<int, 3> colorSettings{1, 3, 1};
    QRect window{10, 10, 9435, 6950}; ///< In twips.
    std::array<QString, 2> recentTeams;
    QString soundCaption = "&Sound On";
    QString backupFolder = "c:\\";
    QString startFolder;
    bool autoHelp = false;
    GameOptions game;

    /// Makes `path` the most recent team.
    void RememberTeam(const QString& path);

    bool operator==(const ProgramSettings&) const = default;
};

struct StoredSettings {
    ProgramSettings settings;
    bool firstRun = false; ///< The file is missing or damaged, and the settings are the built-in ones.
};

/// Throws FileError for a file that is there but cannot be read.
StoredSettings ReadProgramSettings();
void WriteProgramSettings(const ProgramSettings& settings);

} // namespace volley
