#include "teamform/team_header.h"

#include "controls/events.h"
#include "controls/messages.h"
#include "core/text/fields.h"
#include "core/text/numbers.h"
#include "teamform/field_box.h"

#include <QGuiApplication>

#include <utility>

namespace volley {
namespace {

constexpr int YearLength = 10;
constexpr const char* NoFigure = "00";

} // namespace

TeamHeader::TeamHeader(Team& team, const TeamFiles& files, const Hints& hints)
    : name_(MakeFieldBox("txtTeam", {60})), year_(MakeFieldBox("txtTeamYear", {YearLength})),
      attackTypes_(MakeFieldBox("txtInnings"))
{
    setObjectName(Indexed("Panel3D4", 7));
    setFrameShape(StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 5, 8, 7);
    AddBoxes(*row, team);
    row->addSpacing(10);
    AddFigures(*row);
    AddHints(hints, files);

    OnFocus(attackTypes_, [this] { WarnOfReducing(); });
    OnFocusLost(attackTypes_, [this] {
        const auto check = [this] {
            if (isVisible())
                CheckAttackTypes();
        };
        // A message in the middle of a press would leave the pressed button down for good.
        const bool pressing = QGuiApplication::mouseButtons() != Qt::NoButton;
        QMetaObject::invokeMethod(this, check, pressing ? Qt::QueuedConnection : Qt::DirectConnection);
    });
}

void TeamHeader::AddBoxes(QHBoxLayout& row, Team& team)
{
    name_->SetText(team.name);
    year_->SetText(team.year);
    attackTypes_->SetText(team.attackTypes);
    for (TextBox* box : {name_, year_, attackTypes_}) {
        connect(box, &TextBox::textChanged, this, [this, &team] {
            team.name = name_->text();
            team.year = TrimRight(year_->text().left(YearLength));
            team.attackTypes = attackTypes_->text();
            emit Edited();
        });
    }

    const int digit = fontMetrics().horizontalAdvance(u'0');
    name_->setMinimumWidth(20 * digit);
    year_->setFixedWidth(12 * digit);
    attackTypes_->setFixedWidth(7 * digit);
    attackTypes_->setAlignment(Qt::AlignCenter);
    row.addLayout(Captioned("Team Name", name_), 1);
    row.addLayout(Captioned("Year", year_));
    row.addLayout(Captioned("Attacks", attackTypes_, Qt::AlignHCenter));
}

void TeamHeader::AddFigures(QHBoxLayout& row)
{
    constexpr struct {
        const char* caption;
        int figures;
    } columns[]{{"Players", 1}, {"Wins", 1}, {"Losses", 1}, {"Ties", 1}, {"Games: Won  /  Lost", 2}, {"Ratio", 1}};

    int figure = 0;
    for (const auto& column : columns) {
        auto* group = new QWidget;
        auto* line = new QHBoxLayout(group);
        line->setContentsMargins({});
        for (const int end = figure + column.figures; figure < end; ++figure) {
            Label* label = figures_[figure] = new Label(Indexed("lblTeamStats", figure), NoFigure);
            label->setFrameShape(StyledPanel);
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumSize(fontMetrics().horizontalAdvance("000.00"), name_->sizeHint().height());
            SetBold(*label);
            line->addWidget(label);
        }
        row.addLayout(Captioned(column.caption, group, Qt::AlignHCenter));
    }
}

void TeamHeader::AddHints(const Hints& hints, const TeamFiles& files)
{
    HintOnFocusAndHover(hints, name_,
                        "Enter the team name as you would like it to appear on all stat printouts. Spaces are OK.");
    HintOnFocusAndHover(hints, year_, "Enter the year of this season which will appear on all stat printouts");
    hints.OnFocus(attackTypes_, "Enter the number attack types you wish to track per game ( 1-25 )");
    hints.OnHover(attackTypes_, "Set the number of Attack types you wish to track in the game.  1-25");

    hints.OnHover(figures_[Players], "Displays number of players on the team. Maximum is 100");
    hints.OnHover(figures_[Wins], "Displays the total number of wins for all Matches played this season");
    hints.OnHover(figures_[Losses], "Displays the total number of losses for all Matches played this season");
    hints.OnHover(figures_[Ties], "Displays the total number of ties for all Matches played this season");
    hints.OnHover(figures_[GamesWon], "Displays the total games won this season");
    hints.OnHover(figures_[GamesLost], "Displays the total games lost this season");
    hints.OnHover(figures_[Ratio], [&files] {
        return "Displays the game won/loss ratio " + files.teamFileName + " for all games played this season";
    });
}

void TeamHeader::ShowPlayerCount(const QString& count)
{
    figures_[Players]->setText(count);
}

void TeamHeader::ShowRecord(const TeamRecord& record)
{
    figures_[Wins]->setNum(record.wins);
    figures_[Losses]->setNum(record.losses);
    figures_[Ties]->setNum(record.ties);
    figures_[GamesWon]->setNum(record.gamesWon);
    figures_[GamesLost]->setNum(record.gamesLost);
    figures_[Ratio]->setText(record.Ratio().value_or(NoFigure));
    hasResults_ = record.wins + record.losses + record.ties > 0;
}

void TeamHeader::LoseRecord()
{
    hasResults_ = true;
}

bool TeamHeader::RequireAttackTypes(int fallback)
{
    if (IsUsableAttackCount(attackTypes_->text()))
        return true;
    const bool tooMany = LeadingNumber(attackTypes_->text()) > MaxAttackTypes;
    CheckAttackTypes();
    attackTypes_->SetText(QString::number(tooMany ? MaxAttackTypes : fallback));
    attackTypes_->setFocus();
    return false;
}

void TeamHeader::WarnOfReducing()
{
    if (hasResults_ && !std::exchange(warned_, true))
        ShowMessage(this, "If you reduce the number of Attack Types and you already entered game data you will loose "
                          "all the data you entered for the remaining attacks if you edit any of the previous games");
}

void TeamHeader::CheckAttackTypes()
{
    const double count = LeadingNumber(attackTypes_->text());
    if (count > MaxAttackTypes) {
        ShowMessage(this, "You can't track more than 25 attacks types.");
        attackTypes_->SetText(QString::number(MaxAttackTypes));
    }
    if (attackTypes_->text().isEmpty()) {
        ShowMessage(this,
                    "Set the number of attack types you wish to track ( 1 - 25 ).\rIf you would like to track your "
                    "Kills, Attacks, Errors, Assists, Sets, Assist Errors and Points by attack types enter a value "
                    "from 1 to 15.  The higher the number the slower the performance in game mode scoring if you are "
                    "using an ATOM processor or lower.",
                    {"Setting your Attack Types"});
    }
    if (count < 1)
        attackTypes_->SetText("1");
}

} // namespace volley
