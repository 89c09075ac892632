#pragma once
// The program's command line: an optional off-line database file and any number of
// options after "-" or "/". Each option is matched against its exact spellings; the
// results stay in this object's fields until start-up copies them into the application.

#include <string>
#include <vector>

class TzCommandLineInfo {
public:
    // What the shell asked the program to do with the file argument.
    enum class ShellCommand { FileNew, FileOpen, FileNothing };

    // The command-line batch loaders, in the order in which start-up gives them priority.
    enum class BatchLoader { None, VexaNFW, VexaAFW, VexaTFW, VexaNBFW, VexaABFW, FennFW, FennDrive, GaltFW, Driver, File };

    TzCommandLineInfo() = default;
    virtual ~TzCommandLineInfo() = default;

    // Splits the arguments (the program name first, as main receives them) into options
    // and parameters and hands each to ParseParam.
    void ParseCommandLine(const std::vector<std::string>& arguments);
    // One argument; an option arrives without its leading "-" or "/".
    virtual void ParseParam(const std::string& param, bool isFlag, bool isLast);

    // The first loader that was asked for, in start-up order; None when no loader was.
    BatchLoader GetBatchLoader() const;

    // The file argument and the shell command it implies.
    std::string m_strFileName;
    ShellCommand m_nShellCommand = ShellCommand::FileNew;

    bool m_bTestMode = false;
    bool m_bEngMode = false;
    bool m_bMfgMode = false;
    bool m_bComOverride = false;
    std::string m_strComOverride;
    bool m_bFennDrive = false;
    bool m_bFennFW = false;
    bool m_bVexaAFW = false;
    bool m_bVexaNFW = false;
    bool m_bVexaTFW = false;
    bool m_bVexaABFW = false;
    bool m_bVexaNBFW = false;
    bool m_bGaltFW = false;
    bool m_bSercos = false;
    bool m_bQuiet = false;
    bool m_bDriver = false;
    bool m_bFile = false;
    bool m_bBlobMode = false;
    bool m_bZyn = false;
    bool m_bDravo = false;
    bool m_bTarsk = false;
    bool m_bHbr = false;
    bool m_bMulti = false;
    bool m_bWexo = false;
    bool m_bScopeLog = false;
    bool m_bAdmin = false;
    int m_nScopeLogCount = 0;
    bool m_bLinear = false;
    bool m_bSorn = false;
    bool m_bKadd = false;

private:
    // The framework's own handling of a parameter: the first file argument is the file
    // to open.
    void ParseLast(const std::string& param, bool isFlag);
};
