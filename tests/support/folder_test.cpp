/*
 * Gives a test a temporary folder as its current directory, so relative names land there, and puts
 * the former directory back afterwards.
 */
#include "support/folder_test.h"

#include <QDir>
#include <QFile>

// Makes a failed check print the text as a quoted string instead of a list of characters.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace volley {

FolderTest::FolderTest() : formerDirectory_(QDir::currentPath())
{
    QDir::setCurrent(folder_.path());
}

FolderTest::~FolderTest()
{
    // Leaves the folder before folder_ is destroyed, as some systems cannot remove a current
    // directory.
    QDir::setCurrent(formerDirectory_);
}

QString FolderTest::Path(const QString& name) const
{
    return folder_.path() + u'/' + name;
}

void FolderTest::Put(const QString& name, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(Path(name)).path());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
    file.write(bytes);
}

QByteArray FolderTest::Bytes(const QString& name) const
{
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no file " << qPrintable(name);
    return file.readAll();
}

QStringList FolderTest::Lines(const QString& name) const
{
    QStringList lines = QString::fromLatin1(Bytes(name)).split("\r\n");
    // Text that ends in CR LF splits into its lines and one empty piece, which is dropped here; an
    // empty file gives no lines.
    EXPECT_EQ(lines.takeLast(), "") << qPrintable(name) << " does not end in CR LF";
    return lines;
}

bool FolderTest::Has(const QString& name) const
{
    return QFileInfo::exists(Path(name));
}

void FolderTest::Obstruct(const QString& name) const
{
    // With no such file the rename does nothing, and Unobstruct then has nothing to bring back.
    QFile::rename(Path(name), Path(".aside-" + QFileInfo(name).fileName()));
    ASSERT_TRUE(QDir().mkpath(Path(name)));
}

void FolderTest::Unobstruct(const QString& name) const
{
    // Removes only an empty folder, so it fails if something was written inside.
    ASSERT_TRUE(QDir().rmdir(Path(name)));
    QFile::rename(Path(".aside-" + QFileInfo(name).fileName()), Path(name));
}

} // namespace volley
