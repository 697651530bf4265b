// Answers the real print dialog with a PDF file, and reads back what was printed.
//
//     ExpectDialog(PrintDialog, SaveAsPdf("report.pdf"));
//     Menu("mnuPrint_1");
//     EXPECT_THAT(PdfText("report.pdf"), Holds("Kills"));
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QStringList>

#include <functional>
#include <vector>

namespace volley {

/// The name of the print dialog and of the printer setup dialog.
constexpr const char* PrintDialog = "CMDialog1";

/// A sheet with an unprintable strip of `strip` inches all round.
QPageLayout Sheet(QPageSize::PageSizeId size = QPageSize::Letter,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait, double strip = .25);

/// Two ways to answer the dialog.
std::function<void()> SaveAsPdf(const QString& file, const QPageLayout& sheet = Sheet());
void CancelPrinting();

/// The text as it stands on the pages, with one blank between the words of a line.
QString PdfText(const QString& file);
QStringList PdfPages(const QString& file);

struct PrintedWord {
    QString text;
    /// Counted from 0.
    int page;
    /// In twips from the paper's corner.
    QRectF box;
};
std::vector<PrintedWord> PdfWords(const QString& file);

/// The first page as a picture of one pixel to 15 twips.
QImage PdfPicture(const QString& file);

} // namespace volley
