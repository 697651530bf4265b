/*
 * Prints to PDF files through scripted print dialogs and reads them back to check position,
 * paging, file names and failures. Every expected dialog is announced before the step that opens
 * it, so the ExpectDialog calls also show when the printer should ask. A job is either begun,
 * drawn and ended step by step, or printed whole by PrintPage or PrintImage; a held one waits for
 * EndDoc.
 */
#include "controls/printer.h"
#include "core/files/file_error.h"
#include "support/printing.h"
#include "support/widget_test.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

namespace volley {
namespace {

using testing::ElementsAre;

class PrinterTest : public WidgetTest {
protected:
    static Printer::Drawing Word(const QString& word)
    {
        return [word](QPainter& painter) {
            painter.setFont(TwipFont(QFont("Arial", 10)));
            // 1440 twips are an inch, so the baseline starts one inch across and two down.
            painter.drawText(QPointF(1440, 2880), word);
        };
    }

    bool PrintWord(const QString& word)
    {
        return printer_.PrintPage(nullptr, [&](const Paper&) { return Word(word); });
    }

    void HoldWord(const QString& word)
    {
        ASSERT_TRUE(printer_.BeginDoc(nullptr));
        printer_.Draw(Word(word));
        printer_.Hold({720, 3000});
    }

    Printer printer_;
};

TEST_F(PrinterTest, PaintsInTwipsFromTheCornerOfTheChosenPaper)
{
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf", Sheet(QPageSize::Letter, QPageLayout::Landscape)));
    ASSERT_TRUE(printer_.BeginDoc(nullptr));
    // Letter on its side is 15840 by 12240 twips; 360 off each edge leaves 15120 by 11520.
    EXPECT_EQ(printer_.CurrentPaper().Printable(), QRectF(360, 360, 15120, 11520));
    printer_.Draw(Word("one"));
    printer_.NewPage();
    printer_.Draw(Word("two"));
    printer_.EndDoc();

    EXPECT_THAT(PdfPages("out.pdf"), ElementsAre(Holds("one"), Holds("two")));
    const QRectF box = PdfWords("out.pdf").at(1).box;
    EXPECT_NEAR(box.left(), 1440, 3);
    EXPECT_NEAR(box.bottom(), 2880, 60);
    EXPECT_NEAR(box.height(), 220, 30);
}

TEST_F(PrinterTest, EachJobToAFileAsksExactlyOnce)
{
    ExpectDialog(PrintDialog, SaveAsPdf("first.pdf"));
    ASSERT_TRUE(printer_.ShowPrintDialog(nullptr));
    // Ending without a page drawn does not use up the chosen file, so the next print needs no
    // dialog.
    printer_.EndDoc();
    EXPECT_TRUE(PrintWord("first"));

    ExpectDialog(PrintDialog, CancelPrinting);
    EXPECT_FALSE(PrintWord("never"));
    EXPECT_THAT(PdfText("first.pdf"), Holds("first"));

    ExpectDialog(PrintDialog, SaveAsPdf("second.pdf"));
    ASSERT_TRUE(printer_.ShowSetupDialog(nullptr));
    EXPECT_TRUE(PrintWord("second"));

    ExpectDialog(PrintDialog, SaveAsPdf("third.pdf"));
    ASSERT_TRUE(printer_.ShowSetupDialog(nullptr));
    // Once events have run, an unused choice has lapsed and the print asks again.
    Settle();
    ExpectDialog(PrintDialog, SaveAsPdf("first.pdf"));
    EXPECT_TRUE(PrintWord("again"));
    EXPECT_THAT(PdfText("first.pdf"), Holds("again"));
}

TEST_F(PrinterTest, AHeldPageOutlastsAnotherJobAndOverwritesNothing)
{
    const QSignalSpy changes(&printer_, &Printer::HoldingChanged);
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    HoldWord("report");
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    PrintWord("chart");
    EXPECT_TRUE(printer_.IsHolding());

    printer_.EndDoc();
    EXPECT_FALSE(printer_.IsHolding());
    // One change when the hold begins and one when it ends; the chart between them makes none.
    EXPECT_EQ(changes.size(), 2);
    EXPECT_THAT(PdfText("out.pdf"), Holds("chart"));
    EXPECT_THAT(PdfText("out (2).pdf"), Holds("report"));
}

TEST_F(PrinterTest, AJobThatCannotBeSentIsAPrinterErrorAndStaysToBeSentLater)
{
    ExpectDialog(PrintDialog, SaveAsPdf("gone/out.pdf"));
    HoldWord("report");
    // The folder is missing, so sending fails, but the job stays held and the second EndDoc needs
    // no new dialog.
    EXPECT_THAT([&] { printer_.EndDoc(); },
                testing::Throws<FileError>(testing::Property(&FileError::Number, ErrorNumber::Printer)));
    EXPECT_TRUE(printer_.IsHolding());

    ASSERT_TRUE(QDir().mkpath(Path("gone")));
    printer_.EndDoc();
    EXPECT_FALSE(printer_.IsHolding());
    EXPECT_THAT(PdfText("gone/out.pdf"), Holds("report"));
}

TEST_F(PrinterTest, AWideWindowIsShrunkToThePrintableArea)
{
    QWidget window;
    window.setPalette(QPalette(Qt::red, Qt::red));
    window.resize(1536, 200);
    ExpectDialog(PrintDialog, SaveAsPdf("out.pdf"));
    EXPECT_TRUE(printer_.PrintImage(window));

    const QImage page = PdfPicture("out.pdf");
    // Green tells red from white. The points lie around the picture's lower right corner: halved
    // to 768 by 100 and set in by 24, it ends at 792 and 124.
    EXPECT_LT(page.pixelColor(788, 120).green(), 10);
    EXPECT_EQ(page.pixelColor(796, 120), Qt::white);
    EXPECT_EQ(page.pixelColor(788, 128), Qt::white);
}

} // namespace
} // namespace volley
