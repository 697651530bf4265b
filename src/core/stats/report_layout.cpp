/*
 * Cuts a report into one page per section and fills in the heading template. Each page carries its
 * own narrowed copy of the definition and the layout, so the caller's stay as they were and a page
 * can be laid out like a whole report.
 */
#include "core/stats/report_layout.h"

#include "core/stats/stat_table.h"
#include "core/text/fields.h"

namespace volley {
namespace {

struct TitledSection {
    Section section;
    const char* title;
};

constexpr TitledSection PageSections[] = {
    {Section::Offense, "Offense"}, {Section::Defense, "Defense"}, {Section::Serving, "Serving"}};

SectionPage PageOf(const TitledSection& own, const ReportDefinition& definition, const StatLayout& layout)
{
    SectionPage page{own.title, definition, layout};
    for (const TitledSection& other : PageSections)
        page.definition.Set(OptionOf(other.section), other.section == own.section);
    // The stat's section is looked up in the full definition, then checked against the page's
    // options. GameUserDefined is not among the options switched above, so its stats stay on each
    // page when it is on.
    for (const Stat stat : AllStats) {
        if (!page.definition.Has(OptionOf(SectionOf(stat, definition))))
            page.layout.headings[stat].selected = false;
    }
    return page;
}

void ReplaceFirst(QString& text, QStringView token, const QString& value)
{
    if (const qsizetype place = text.indexOf(token, 0, Qt::CaseInsensitive); place >= 0)
        text.replace(place, token.size(), value);
}

} // namespace

std::vector<SectionPage> SplitIntoSections(const ReportDefinition& definition, const StatLayout& layout)
{
    std::vector<SectionPage> pages;
    for (const TitledSection& section : PageSections) {
        if (definition.Has(ReportOption::SeparateReports) && definition.Has(OptionOf(section.section)))
            pages.push_back(PageOf(section, definition, layout));
    }
    // With only Defense on, the one page made is dropped for an untitled page with the definition
    // unchanged.
    if (pages.size() < 2)
        return {{std::nullopt, definition, layout}};
    return pages;
}

QString ExpandHeading(QString headingTemplate, const Team& team)
{
    for (const auto* token : {u"YEAR$", u"$YEAR"})
        ReplaceFirst(headingTemplate, token, TrimRight(team.year));
    for (const auto* token : {u"TEAM$", u"$TEAM"})
        ReplaceFirst(headingTemplate, token, team.name);
    return ReplaceBreaks(headingTemplate, "\r\n");
}

} // namespace volley
