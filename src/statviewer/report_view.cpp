#include "statviewer/report_view.h"

#include "controls/basics.h"
#include "controls/events.h"
#include "core/text/fields.h"

#include <QMimeData>
#include <QSignalBlocker>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace volley {
namespace {

/// Keeps the key's lines from breaking inside an entry such as "[TA/G]-Total Attacks/Game". A word joiner follows
/// each "/" or "-" that leads on to more of the entry, and a blank there shows as a no-break space with a joiner. No
/// joiner can be typed, so reading takes each one out and gives its no-break space back as a blank.
constexpr QChar Joiner(0x2060);
constexpr QChar NoBreakSpace(0x00a0);

QString KeyShown(const QString& key)
{
    QString shown;
    shown.reserve(key.size() + key.size() / 4);
    for (qsizetype at = 0; at < key.size(); ++at) {
        const bool inEntry = at + 1 < key.size() && !key[at + 1].isSpace();
        if (inEntry && key[at] == u' ')
            shown += NoBreakSpace;
        else
            shown += key[at];
        if (inEntry && (key[at] == u' ' || key[at] == u'/' || key[at] == u'-'))
            shown += Joiner;
    }
    return shown;
}

QString KeyStored(QString shown)
{
    return shown.replace(QString(NoBreakSpace) + Joiner, QStringLiteral(" ")).remove(Joiner);
}

/// What is copied or cut from the key is the key as it is stored.
class KeyNotes : public NotesBox {
public:
    using NotesBox::NotesBox;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        auto* data = new QMimeData;
        data->setText(KeyStored(textCursor().selection().toPlainText()));
        return data;
    }
};

} // namespace

ReportView::ReportView(const ViewerContext& context)
    : context_(context), subjects_(new ComboBox("cmbPlayers", EntryRule{}, this)), heading_(new NotesBox("txtStats")),
      table_(new ReportTable(context)), tabs_(new PageTabs(context.menus)), key_(new KeyNotes("txtHeadings")),
      belowHeading_(new QWidget)
{
    auto* below = new QVBoxLayout(belowHeading_);
    below->setContentsMargins({});
    below->setSpacing(0);
    below->addWidget(table_, 1);
    below->addWidget(tabs_);
    below->addSpacing(3);
    below->addWidget(key_);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins({});
    all->setSpacing(3);
    all->addWidget(heading_);
    all->addWidget(belowHeading_, 1);

    subjects_->SetText("Select Player");
    key_->SetText("Key");
    key_->setTabStopDistance(16);
    key_->hide();
    for (NotesBox* box : {heading_, key_}) {
        // A bar that came and went with the wrapping of a long line could make the box lay itself out without end.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(box, &NotesBox::Changed, this, &ReportView::Edited);
        OnEvent(box, QEvent::FontChange, [this](QEvent&) {
            FitBoxes();
            return false;
        });
    }
    connect(table_, &ReportTable::Edited, this, &ReportView::Edited);
    connect(subjects_->lineEdit(), &QLineEdit::textEdited, this, &ReportView::Edited);

    OnDoubleClick(heading_, [this] { ToggleHeadingSize(); });
    context_.hints.OnHover(heading_, [this] {
        return belowHeading_->isHidden()
                   ? "Double Click to restore the text header size"
                   : "Double Click to maximize the text header.  You can type or edit in here. (text may be hidden)";
    });
    FitBoxes();
}

void ReportView::Show(ReportPage page)
{
    QSignalBlocker noEdit(this);
    subjects_->SetText(page.subject);
    heading_->SetText(page.heading.isEmpty() ? QString() : page.heading.join(u'\n') + u'\n');
    if (page.key)
        key_->SetText(KeyShown(*page.key));
    table_->Show(std::move(page.rows));
    noEdit.unblock();
    emit Shown();
}

ReportPage ReportView::Page() const
{
    return {.subject = subjects_->currentText(),
            .heading = SplitLines(heading_->Text()),
            .rows = table_->Unmarked(),
            .key = KeyText()};
}

QString ReportView::KeyText() const
{
    return KeyStored(key_->Text());
}

void ReportView::AlignHeading(int alignment)
{
    const bool changed = std::exchange(context_.settings.headingAlignment, alignment) != alignment;
    heading_->setObjectName(Indexed("txtStats", alignment));
    QTextOption option = heading_->document()->defaultTextOption();
    option.setAlignment(Alignments[alignment]);
    heading_->document()->setDefaultTextOption(option);
    if (changed && !heading_->Text().isEmpty())
        emit Edited();
}

void ReportView::ToggleHeadingSize()
{
    belowHeading_->setVisible(belowHeading_->isHidden());
    FitBoxes();
}

void ReportView::FitBoxes()
{
    const int keyFrame = key_->frameWidth() + static_cast<int>(key_->document()->documentMargin());
    key_->setFixedHeight(3 * (key_->fontMetrics().lineSpacing() + 1) + 2 * keyFrame);
    // Without the margin below the text, where the top of a fourth line would show.
    const int above = static_cast<int>(heading_->document()->documentMargin());
    heading_->setFixedHeight(above + 3 * heading_->fontMetrics().lineSpacing() + 2 * heading_->frameWidth() + 1);
    if (belowHeading_->isHidden())
        heading_->setMaximumHeight(QWIDGETSIZE_MAX);
}

} // namespace volley
