// The base of every test that touches files: an empty folder of its own, which is the current directory.
#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace volley {

MATCHER_P(Holds, part, "holds " + testing::PrintToString(QString(part)))
{
    return arg.contains(part);
}

class FolderTest : public testing::Test {
protected:
    FolderTest();
    ~FolderTest() override;

    /// The absolute path of `name` in the test's folder; of the folder itself, with its separator, without a name.
    QString Path(const QString& name = {}) const;

    /// Writes exactly these bytes under exactly this name, making the folders on the way.
    void Put(const QString& name, const QByteArray& bytes) const;

    /// The bytes of the file of exactly this name, which must exist.
    QByteArray Bytes(const QString& name) const;

    /// Its lines, each of which must end in CR LF.
    QStringList Lines(const QString& name) const;

    bool Has(const QString& name) const;

    /// Puts a folder in the file's place, so that reading and writing it fail even for the superuser.
    void Obstruct(const QString& name) const;

    /// Undoes Obstruct, bringing back the file that was there.
    void Unobstruct(const QString& name) const;

private:
    QTemporaryDir folder_;
    QString formerDirectory_;
};

} // namespace volley
