#pragma once

#include <QString>

// The read-only folder of the files the program ships with: "default.ltd"
// and the "Categories" and "Letters" folders of category and letter-table
// files. It is share/quillmark beside the program's bin folder, installed or
// in the build tree, so it moves with the installation's prefix.
QString ShippedDataFolder();
