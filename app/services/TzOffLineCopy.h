#pragma once
// The copy of connected drives into the off-line database, which the drive pages' "Save to
// off-line" commands ask for (app_services::OffLineCopy()).

class TzObject;

class TzOffLineCopy {
public:
    // Copies a connected drive (null: every one) into the off-line database (a new one when
    // none is open) under its name; false when nothing was copied, or when a copy stopped
    // before its end (cancelled, the drive's link lost, an error): then nothing of it is in
    // the database and the database is not to be saved.
    virtual bool CopyDriveToOffLine(TzObject* drive, bool flag) = 0;
    // Saves the off-line database (asks for a file when it has none).
    virtual void SaveOffLineDatabase() = 0;

protected:
    TzOffLineCopy() = default;
    ~TzOffLineCopy() = default;
};
