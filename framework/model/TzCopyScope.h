#pragma once
// One copy of objects, from where it starts (a paste, a drop, a replace, a copy to the
// clipboard or into the off-line database, a file loaded into a connected drive) to its end,
// and what it has done so far. Each of those opens one, as does TzObject::Copy; a copy within
// a copy shares the outer one. A copy gives each composite the source's text once, however
// many of its settings it meets, whatever the target is thought to hold (the page of a
// connected drive is read only once it is opened), and it looks for the parameters that a
// drive's composites hold once. A copy that gives a composite only some of its characters
// reads the target's text first, so that the others stay as the target holds them. A drive
// it talks to answers each read of the copy once (a read made again gets the first reply
// while nothing was written to that drive since) and takes each value once: a parameter
// given again the text the copy last gave it is not written again. The access a page gives
// its attributes for a copy (a source not written, a target not read) is the access of a
// connected drive's parameters: an off-line page's file is read and written as its page has
// it outside the copy (TzAttribute::IsReadValid).

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TzAttribute;
class TzCompositeAttribute;
class TzError;
class TzObject;
class TzStorage;

class TZTOOLS_API TzCopyScope {
public:
    // Opens a copy, or joins the one under way.
    TzCopyScope();
    ~TzCopyScope();
    TzCopyScope(const TzCopyScope&) = delete;
    TzCopyScope& operator=(const TzCopyScope&) = delete;

    // Whether a copy is under way.
    static bool Open();
    // The number of the copy under way, new for every outermost scope; 0 outside a copy.
    static std::uint32_t Number();

    // True the first time the copy under way is about to give the composite a text, false
    // from then on: who is told true writes it. Outside a copy always true.
    static bool FirstWriteOf(const TzAttribute& composite);

    // True the first time the copy under way is about to give the composite some of its
    // characters while it has given it no whole text: who is told true reads the target's
    // text first. Outside a copy always false.
    static bool FirstPartOf(const TzAttribute& composite);

    // Whether a writable composite of the drive (the objects below it that share its device)
    // holds the parameter. Within a copy the drive is looked at once.
    static bool HeldByComposite(TzObject& drive, int attribute);

    // Whether the copy under way gave the storage's parameter this text last (the exact
    // text that would go to the drive); outside a copy false. Sent notes a text that went.
    static bool SentAlready(const TzStorage& storage, int attribute, const std::string& text);
    static void Sent(const TzStorage& storage, int attribute, const std::string& text);
    // The refusal the drive gave the copy under way for this very text of the parameter
    // (null for none, and outside a copy): the text is not sent again, the refusal stands.
    // Refused notes one.
    static const TzError* RefusedAlready(const TzStorage& storage, int attribute, const std::string& text);
    static void Refused(const TzStorage& storage, int attribute, const std::string& text, const TzError& error);

    // A step that a value of the copy's target calls for (a new motor model clears a flag
    // of another page) runs when the outermost copy ends, unless the copy gave the attribute
    // a value of its own by then (written to its storage, or held where it has none): a
    // value the copy brings goes to the drive once, as the source held it. Outside a copy
    // the step runs at once. A step whose attribute goes away before the end is dropped.
    static void UnlessGiven(const TzAttribute& attribute, std::function<void()> step);
    // The attribute's value protocol tells of every value it takes, and of an attribute
    // going away.
    static void Gave(const TzAttribute& attribute);
    static void Forget(const TzAttribute& attribute);

    // While it lives, the characters a copy rule gives the composites of one drive's tree
    // (those of the objects sharing the drive's device) are kept in the composites' texts
    // and not written; Write then writes each composite so given once, with its text.
    // Without Write (an error on the way) nothing more is written.
    class TZTOOLS_API Parts {
    public:
        explicit Parts(TzObject& drive);
        ~Parts();
        Parts(const Parts&) = delete;
        Parts& operator=(const Parts&) = delete;

        // Writes each composite given characters, in the order first given, once.
        void Write();

        // The parts under way for the composite's drive; null when none.
        static Parts* Of(const TzCompositeAttribute& composite);
        // Takes the composite's new text for the write to come.
        void Keep(TzCompositeAttribute& composite, const std::string& text);

    private:
        TzObject& m_drive;
        Parts* m_outer;
        std::vector<TzCompositeAttribute*> m_given;
    };

    struct Record;

private:
    std::unique_ptr<Record> m_record; // only the outermost scope has one
};
