#pragma once
// The editions and modes the program runs in, as its command line and settings set them:
// plain data that the drive pages read (app_services::Modes()). The application object is
// one (TzMorvaneApp).

class TzAppModes {
public:
    bool IsTestMode() const { return m_bTestMode; }
    bool IsManufacturingMode() const { return m_bMfgMode; }
    bool IsSercosMode() const { return m_bSercos; }
    bool IsBlobMode() const { return m_bBlobMode; }
    void SetBlobMode(bool on) { m_bBlobMode = on; }
    void SetTestMode(bool on) { m_bTestMode = on; }
    void SetSercosMode(bool on) { m_bSercos = on; }
    bool IsEngMode() const { return m_bEngMode; }
    void SetEngMode(bool on) { m_bEngMode = on; }
    // The "LINEAR" option: the pages of the linear motor layout.
    bool IsLinearMode() const { return m_bLinear; }
    void SetLinearMode(bool on) { m_bLinear = on; }
    bool IsKaddMode() const { return m_bKadd; }
    void SetKaddMode(bool on) { m_bKadd = on; }
    void SetTarsk(bool tarsk) { m_bTarsk = tarsk; }
    // The language of the texts: 0 English, 1 Korean, 2 Chinese.
    int GetLanguage() const { return m_language; }
    void SetLanguage(int language) { m_language = language; }

    bool m_bTestMode = false;
    bool m_bEngMode = false;
    bool m_bMfgMode = false;
    bool m_bBlobMode = false;
    bool m_bZyn = false;
    bool m_bAdmin = false;
    bool m_bDravo = false;
    bool m_bTarsk = false;
    bool m_bHbr = false;
    bool m_bWexo = false;
    bool m_bMulti = false;
    bool m_bScopeLog = false;
    bool m_bSercos = false;
    bool m_bLinear = false;
    bool m_bQuiet = false;
    bool m_bSorn = false;
    bool m_bKadd = false;
    int m_nScopeLogCount = 0;

protected:
    TzAppModes() = default;
    ~TzAppModes() = default;

    int m_language = 0;
};
