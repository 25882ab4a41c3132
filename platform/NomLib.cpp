/*
 * Wraps each entry point of the load-tables library in a typed call. Every public wrapper goes
 * through CallNom, which hands the library name, the attach entry, the entry name and a lambda to
 * CallAttachedEntry; the lambda gets the resolved function pointer and its bool result becomes the
 * wrapper's result. Inside each lambda, strings are converted into fixed text buffers (Texts) and
 * numbers into local copies, and only a call that returns true copies them back to the caller.
 * Dialog places, the settings fields and the byte b are passed by address, so whatever the library
 * writes there stays even when the call returns false.
 */
#include "platform/NomLib.h"

#include "core/ZunTypes.h"
#include "platform/MakerLibrary.h"
#include "platform/NomLibApi.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace orv {
namespace {


// The library's text buffers, filled from the caller's strings.
struct Texts {
    explicit Texts(std::initializer_list<const std::string*> in)
    {
        // A null pointer stands for a text slot the caller doesn't supply: it starts from an empty
        // string, so the library still gets a buffer to write to.
        for (const std::string* s : in) {
            TFixedText t{};
            StrToFixedText(s ? *s : std::string(), t);
            buf.push_back(t);
        }
    }
    // The pointer points into buf, which never grows after the constructor, so pointers taken for
    // one call stay valid for the whole call.
    TFixedText* operator[](std::size_t i) { return &buf[i]; }
    std::string str(std::size_t i) const { return FixedTextToStr(buf[i]); }
    std::vector<TFixedText> buf;
};

// Fn is the function pointer type of the entry; the call receives it once resolved, and its bool
// is what the wrapper returns.
template <typename Fn, typename Call>
bool CallNom(const char* entryName, Call&& call)
{
    return CallAttachedEntry<Fn>(QString::fromLatin1(NomLibraryName), NomAttachHostEntry, entryName,
                                 std::forward<Call>(call), TMissingBreak::TwoBlanks);
}

} // namespace

QString NomLibraryFile() { return MakerLibraryFile(QString::fromLatin1(NomLibraryName)); }

bool CallShowAllObcDlg(QObject* owner, TPoint& placeA, TPoint& placeB, int mode,
                       TLoadTableSettings& settings, std::string& s1, std::string& s2, double& a1,
                       double& a2, double& a3)
{
    // The lambda runs only once the entry has been found; returning false from it leaves s1, s2
    // and a1..a3 unchanged.
    return CallNom<ShowAllObcDlgFn>(ShowAllObcDlgEntry, [&](ShowAllObcDlgFn fn) {
        // The library writes into r1..r3, not into the caller's values, so a cancelled dialog
        // leaves a1..a3 as they were.
        double r1 = a1, r2 = a2, r3 = a3;
        unsigned char unused = 0;
        // Four buffers go to the library; the last two start empty and what the library leaves in
        // them is dropped.
        Texts t{&s1, &s2, nullptr, nullptr};
        if (!fn(owner, &placeA, &placeB, mode, 1, 0, 0, 0, 0, &settings.I1, &settings.I2,
                &settings.I3, &settings.D1, &settings.D2, &settings.D3, -1.0, t[0], t[1], t[2], t[3],
                &r1, &r2, &r3, &unused))
            return false;
        // Only the first two buffers are copied back, after a confirmed call.
        s1 = t.str(0);
        s2 = t.str(1);
        a1 = r1;
        a2 = r2;
        a3 = r3;
        return true;
    });
}

namespace {

// Shared by the wrappers whose entries take the owner, two places, one text and one value, in that
// order.
template <typename Fn>
bool CallValueTable(const char* entry, QObject* owner, TPoint& placeA, TPoint& placeB,
                    std::string& s, double& v)
{
    return CallNom<Fn>(entry, [&](Fn fn) {
        double value = v;
        Texts t{&s};
        // Both places go by address, so what the library leaves there stays even when this returns
        // false.
        if (!fn(owner, &placeA, &placeB, t[0], &value)) return false;
        // The text and the value reach the caller only on true.
        s = t.str(0);
        v = value;
        return true;
    });
}

} // namespace

bool CallShowConcreteObcDlg(QObject* owner, TPoint& placeA, TPoint& placeB, std::string& s,
                            double& v)
{
    return CallValueTable<ShowConcreteObcDlgFn>(ShowConcreteObcDlgEntry, owner, placeA, placeB, s, v);
}

bool CallShowWallsObcDlg(QObject* owner, TPoint& placeA, TPoint& placeB, std::string& s, double& v)
{
    return CallValueTable<ShowWallsObcDlgFn>(ShowWallsObcDlgEntry, owner, placeA, placeB, s, v);
}

// Unlike the other wrappers with texts, all four strings here travel both ways and are copied back
// after a confirmed call.
bool CallShowWindWallLoadsDlg(QObject* owner, int mode, TLoadTableSettings& settings,
                              std::string& s1, std::string& s2, std::string& s3, std::string& s4,
                              double& a1, double& a2)
{
    return CallNom<ShowWindWallLoadsDlgFn>(ShowWindWallLoadsDlgEntry, [&](ShowWindWallLoadsDlgFn fn) {
        double r1 = a1, r2 = a2;
        Texts t{&s1, &s2, &s3, &s4};
        if (!fn(owner, mode, &settings.I1, &settings.I2, &settings.I3, &settings.D1, &settings.D2,
                &settings.D3, t[0], t[1], t[2], t[3], &r1, &r2))
            return false;
        s1 = t.str(0);
        s2 = t.str(1);
        s3 = t.str(2);
        s4 = t.str(3);
        a1 = r1;
        a2 = r2;
        return true;
    });
}

bool CallShowWindAllWallLoadsDlg(QObject* owner, int mode, unsigned char& b,
                                 TLoadTableSettings& settings, std::string (&s)[6], double& a1,
                                 double& a2, double& a3)
{
    // The byte b goes to the library by address, so its change stays whether the call returns true
    // or false.
    return CallNom<ShowWindAllWallLoadsDlgFn>(ShowWindAllWallLoadsDlgEntry,
                                              [&](ShowWindAllWallLoadsDlgFn fn) {
        double r1 = a1, r2 = a2, r3 = a3;
        Texts t{&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]};
        if (!fn(owner, mode, 1, &b, &settings.I1, &settings.I2, &settings.I3, &settings.D1,
                &settings.D2, &settings.D3, t[0], t[1], t[2], t[3], t[4], t[5], &r1, &r2, &r3))
            return false;
        // All six buffers are copied back into s, in the order they were passed.
        for (std::size_t i = 0; i < 6; ++i) s[i] = t.str(i);
        a1 = r1;
        a2 = r2;
        a3 = r3;
        return true;
    });
}

// Two texts and three values; the settings fields go by address and keep the library's changes on
// either result.
bool CallShowObcZmienneDlg(QObject* owner, int mode, TLoadTableSettings& settings, std::string& s1,
                           std::string& s2, double& a1, double& a2, double& a3)
{
    return CallNom<ShowObcZmienneDlgFn>(ShowObcZmienneDlgEntry, [&](ShowObcZmienneDlgFn fn) {
        double r1 = a1, r2 = a2, r3 = a3;
        Texts t{&s1, &s2};
        if (!fn(owner, mode, &settings.I1, &settings.I2, &settings.I3, &settings.D1, &settings.D2,
                &settings.D3, t[0], t[1], &r1, &r2, &r3))
            return false;
        s1 = t.str(0);
        s2 = t.str(1);
        a1 = r1;
        a2 = r2;
        a3 = r3;
        return true;
    });
}

// The same pattern as CallShowObcZmienneDlg with two values instead of three.
bool CallShowObcStaleDlg(QObject* owner, int mode, TLoadTableSettings& settings, std::string& s1,
                         std::string& s2, double& a1, double& a2)
{
    return CallNom<ShowObcStaleDlgFn>(ShowObcStaleDlgEntry, [&](ShowObcStaleDlgFn fn) {
        double r1 = a1, r2 = a2;
        Texts t{&s1, &s2};
        if (!fn(owner, mode, &settings.I1, &settings.I2, &settings.I3, &settings.D1, &settings.D2,
                &settings.D3, t[0], t[1], &r1, &r2))
            return false;
        s1 = t.str(0);
        s2 = t.str(1);
        a1 = r1;
        a2 = r2;
        return true;
    });
}

// The only wrapper without an owner's places or settings: one text and one value, copied back on
// true.
bool CallShowSoilLoadDlg(QObject* owner, std::string& s, double& v)
{
    return CallNom<ShowSoilLoadDlgFn>(ShowSoilLoadDlgEntry, [&](ShowSoilLoadDlgFn fn) {
        double value = v;
        Texts t{&s};
        if (!fn(owner, t[0], &value)) return false;
        s = t.str(0);
        v = value;
        return true;
    });
}

} // namespace orv
