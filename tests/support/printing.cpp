/*
 * Answers an open print dialog so that it writes a PDF, and reads such files back as text, words
 * with their places, or a picture by running the Poppler command line tools, which have to be
 * installed.
 */
#include "support/printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QtWidgets>

#include <gtest/gtest.h>

#include <stdexcept>

namespace volley {
namespace {

QPrintDialog& OpenDialog()
{
    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
        return *dialog;
    // Thrown and not returned as null: while a dialog is being answered, WidgetTest::Answer turns
    // it into a test failure.
    throw std::runtime_error("the print dialog is not open");
}

QByteArray Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started also ends here, and the caller then gets empty output.
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0)
        << qPrintable(program) << ": " << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

} // namespace

QPageLayout Sheet(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, double strip)
{
    return {QPageSize(size), orientation, QMarginsF(strip, strip, strip, strip), QPageLayout::Inch};
}

std::function<void()> SaveAsPdf(const QString& file, const QPageLayout& sheet)
{
    // Copies the file name and sheet, since the answer runs later, when the dialog comes.
    return [=] {
        QPrintDialog& dialog = OpenDialog();
        auto* printers = dialog.findChild<QComboBox*>("printers");
        // The last entry of the list is the one that prints to a PDF file.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>("filename")->setText(QFileInfo(file).absoluteFilePath());
        dialog.accept();
        // Set after accepting, which writes the dialog's own page choices into the printer.
        dialog.printer()->setPageLayout(sheet);
    };
}

void CancelPrinting()
{
    OpenDialog().reject();
}

QString PdfText(const QString& file)
{
    return PdfPages(file).join(u'\n');
}

QStringList PdfPages(const QString& file)
{
    QStringList pages = QString::fromUtf8(Output("pdftotext", {"-layout", file, "-"})).split(u'\f');
    // A form feed ends each page, so the split leaves an empty piece after the last one.
    pages.removeLast();
    for (QString& page : pages)
        page.replace(QRegularExpression("[ \t]+"), " ");
    return pages;
}

std::vector<PrintedWord> PdfWords(const QString& file)
{
    std::vector<PrintedWord> words;
    int page = -1;
    for (QXmlStreamReader xml(Output("pdftotext", {"-bbox", file, "-"})); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The tool gives points of 1/72 inch, and a point is 20 twips: 72 points become 1440.
        const auto twips = [&](const char* name) { return xml.attributes().value(name).toDouble() * 20; };
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            // The box is taken before readElementText, which moves the reader past the element and
            // its attributes.
            const QRectF box(QPointF(twips("xMin"), twips("yMin")), QPointF(twips("xMax"), twips("yMax")));
            words.push_back({xml.readElementText(), page, box});
        }
    }
    return words;
}

QImage PdfPicture(const QString& file)
{
    return QImage::fromData(Output("pdftoppm", {"-r", "96", "-l", "1", file}));
}

} // namespace volley
