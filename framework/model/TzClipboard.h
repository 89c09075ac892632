#pragma once
// The application's internal clipboard for objects: one detached object tree (owned), its
// class id and the number of storage writes a paste of it makes.

#include "framework/model/TzModelExport.h"

class TzObject;

class TZTOOLS_API TzClipboard {
public:
    static TzClipboard* Instance();
    static void DestroyInstance();

    TzClipboard() = default;
    // The clipboard owns its object; a copy would delete it twice.
    TzClipboard(const TzClipboard&) = delete;
    TzClipboard& operator=(const TzClipboard&) = delete;
    virtual ~TzClipboard();

    // Deletes the object and sets the type to -1; the transfer count stays.
    void Clear();

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    TzObject* GetObject() const { return m_pObject; }
    // Takes ownership; the previous object is not deleted (callers Clear first).
    void SetObject(TzObject* object) { m_pObject = object; }
    int GetTransCount() const { return m_transCount; }
    void SetTransCount(int count) { m_transCount = count; }

private:
    int m_type = -1;
    TzObject* m_pObject = nullptr;
    int m_transCount = 0;
    static TzClipboard* m_pInstance;
};
