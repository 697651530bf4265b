// The small editor of one file: the user stat names in sixteen boxes, or any text file line by line.
#pragma once

#include "controls/text_box.h"

#include <QDialog>
#include <QStringList>

#include <functional>

namespace volley {

/// It is accepted only when the file has been written, or deleted by Reset.
class FileEditor : public QDialog {
    Q_OBJECT

public:
    enum class Mode { StatNames, Text, Headings };

    /// What `rule` refuses is kept out of the text of a file.
    FileEditor(Mode mode, const QString& path, const QStringList& lines, QWidget* parent, const EntryRule& rule = {});

private:
    QWidget* NameBoxes(const QStringList& lines);
    QWidget* TextPanel(const QStringList& lines, const EntryRule& rule);
    void Reset();
    /// Closes the editor, whether `change` succeeds or not.
    void Finish(const std::function<void()>& change);

    QString path_;
    std::function<QStringList()> lines_;
};

} // namespace volley
