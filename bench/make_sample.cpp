// Writes the sample team into the current directory. Run it in samples/ to renew the files there.
#include "core/files/file_error.h"
#include "season.h"

#include <QtGlobal>

int main()
{
    try {
        volley::WriteSeason({volley::FolderPath({}), "sample.tm"}, {.ownOpponentList = true});
    } catch (const volley::FileError& error) {
        qCritical("cannot write %s", qPrintable(error.Path()));
        return 1;
    }
}
