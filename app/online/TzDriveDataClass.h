#pragma once
// The data classes of the storages of the network and linear drives: the upper 16 bits of
// an attribute id say how its value travels (which command reads it, which writes it and
// with what kind of exchange, which typed operations serve it); the lower 16 bits are the
// parameter number or object index. One row per class or run of classes, as data.

#include <cstdint>
#include <span>

struct TzDriveDataClass {
    // The typed storage operations, as bits of `readBy` and `writtenBy`.
    enum Operation : unsigned {
        Text = 1u << 0,     // ReadString / WriteString
        Integer = 1u << 1,  // ReadLong, ReadUlong / WriteLong, WriteUlong
        Float = 1u << 2,    // ReadFloat / WriteFloat
        Double = 1u << 3,   // ReadDouble / WriteDouble
    };
    // What a read does with the drive's reply.
    enum class Reply : std::uint8_t {
        AsIs,
        PadAssignment,  // "&0000" appended until the text holds four entries
        PadMap,         // "&00000000" appended until the text holds ten entries
        DropHead,       // the six-character index field goes
    };

    int first;           // the classes of the row, first to last
    int last;
    const char* meaning;
    // The read command, formatted with the number, the subindex and the entry width in
    // bits (each format takes what it needs); null: never read.
    const char* read = nullptr;
    unsigned readBy = 0;
    Reply reply = Reply::AsIs;
    // The write command (formatted as the read one, the value text following) or, for an
    // exchange until "TOK", the command alone with `writeData` the data before the value.
    const char* write = nullptr;
    const char* writeData = nullptr;
    int writeKind = 0;  // a TransactKind
    unsigned writtenBy = 0;
    bool dropsHead = false;  // a written text loses its six-character index field first
    // Object-dictionary entries: the entry width in bits (0: not an entry; 8 for texts)
    // and the subindex, the class minus `subindexFrom` or `fixedSubindex` when set.
    int bits = 0;
    int subindexFrom = 0;
    int fixedSubindex = -1;
    bool numericEntry = false;  // a number sent and read in hexadecimal of the entry width

    // The row of a data class; null for a class none of the rows has.
    static const TzDriveDataClass* Find(int dataClass);
    // The same in another family's rows.
    static const TzDriveDataClass* FindIn(std::span<const TzDriveDataClass> rows, int dataClass);
    int Subindex(int dataClass) const { return fixedSubindex >= 0 ? fixedSubindex : dataClass - subindexFrom; }
};
