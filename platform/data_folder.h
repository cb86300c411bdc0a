#pragma once

#include <QString>

class QWidget;

// The folders of the teacher's own category and letter-table files. They live
// in the per-user data folder (the program's folder is not writable), and the
// first use of one fills it with the files the program ships.

// The per-user folder called `name` ("Categories", "Letters"), created with
// any missing parent when it does not exist yet; a folder created here first
// receives copies of the files in the folder of the same name under
// `shippedRoot`. A folder that exists, even an emptied one, is left as it is.
// Returns the folder's path, also when it could not be created (the file
// dialog then starts wherever the platform puts it).
QString PrepareDataFolder(const QString& name, const QString& shippedRoot);

// Asks for a file in the data folder `folderName` (PrepareDataFolder with the
// shipped files): an existing one to open, or one to save to, asking before
// an existing file is overwritten. `filter` is in pairs form
// ("Description|*.ext"); a name typed without extension gets `suffix`.
// Returns the chosen path, or an empty text when the user cancelled.
enum class DataFileUse { Open, Save };
QString ChooseFileInDataFolder(QWidget* parent, DataFileUse use, const QString& folderName,
                               const QString& title, const QString& filter, const QString& suffix);
