#pragma once
// What the program editor needs of the file object it edits (a source file of a drive or
// project folder): the object itself (name, class id, ancestors, device and path), the
// step that writes its temporary disk copy and the step that stores that copy back. Both
// steps show their own error and give false when nothing was done.

class TzObject;

class TzEditableFile {
public:
    virtual ~TzEditableFile() = default;
    virtual TzObject* GetFileObject() = 0;
    virtual bool CreateTempFile() = 0;
    virtual bool SaveTempFile() = 0;
};
