/*
 * Holds the open project as a list of element records with a current index, the file name, the
 * comment lines and a modified flag, and sends every change through changeModified,
 * RecalculateElement and notify so observers hear of it. Files come in through replaceFromFile,
 * which reads into elements_ and may reuse spare_'s storage; open and openAsUntitled differ only
 * in the name they keep and in the modified flag. Edits are made on the work copy edit_, and
 * takeEdit compares it byte for byte with the current element before storing it. Element 0 carries
 * the project header, so every operation that rebuilds or shortens the list keeps that header in
 * slot 0.
 */
#include "core/ProjectSession.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>

#include "core/MessageService.h"
#include "core/MyUtils.h"
#include "core/ZunEditor.h"
#include "core/ZunProject.h"
#include "core/ZunRtf.h"
#include "core/ZunSlabs.h"

namespace orv {

namespace {

// Raw bytes, padding included: two records are the same only when every byte matches.
bool sameBytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }

// The error_code overload of equivalent returns false instead of throwing, for example when either
// path does not exist, so only equal texts or one file reached by two paths count.
bool sameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    return a == b || std::filesystem::equivalent(a, b, ec);
}

// Whether the user lets a save replace a file whose comment was cut.
bool mayWriteCutComment(const std::string& fileName)
{
    const std::string text = "Komentarz projektu został przy odczycie pliku " + ExtractFileName(fileName) +
                             " obcięty. Zapisanie projektu w tym pliku usunie z niego niewczytaną część "
                             "komentarza.\n\nCzy mimo to zapisać projekt?";
    // Only an explicit Yes allows the save; any other answer counts as No.
    return ShowMessageDialog("Komentarz projektu obcięty", text, mdWarning, mbYes | mbNo) == mrYes;
}

void showCutNotice(const TFileResult& r)
{
    // Nothing is shown when the load left the notice empty.
    if (!r.cutNotice.empty()) ShowMessageDialog("Komentarz projektu obcięty", r.cutNotice, mdWarning, mbOK);
}

void showRepairNotice(const std::string& fileName, const std::vector<TElementRepair>& repairs)
{
    if (repairs.empty()) return;
    ShowMessageDialog("Wartości spoza list wyboru", ChoiceRepairNotice(ExtractFileName(fileName), repairs),
                      mdWarning, mbOK);
}

} // namespace

// edit_ is allocated once here and reused by every edit.
ProjectSession::ProjectSession(SlabStartHook slabStart, ChoicesMissing missing)
    : edit_(std::make_unique<TProjectElement>()),
      slabStart_(std::move(slabStart)),
      missing_(std::move(missing))
{
    // With both traces unread, no trace is built until setTraceRead(true).
    trace_.setRead(false);
    workTrace_.setRead(false);
    elements_.resize(1);
    InitElementDefaults(elements_[0], ccWallVerticalHinged);
    // Runs before any observer can be added, so its notification reaches no one.
    RecalculateElement();
}

ProjectSession::~ProjectSession() = default;

void ProjectSession::setSlabStartHook(SlabStartHook hook) { slabStart_ = std::move(hook); }
void ProjectSession::setChoicesMissing(ChoicesMissing missing) { missing_ = std::move(missing); }

void ProjectSession::addObserver(IProjectObserver* observer)
{
    // A null pointer or one already registered is ignored, so each observer is told at most once
    // per event.
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void ProjectSession::removeObserver(IProjectObserver* observer)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

// An observer may remove itself or another one while being told.
template <typename Fn>
void ProjectSession::notify(Fn fn)
{
    // Iterates a copy. An observer removed during the loop is skipped because it is looked up
    // again in the live list; one added during the loop is not told this time.
    const std::vector<IProjectObserver*> told = observers_;
    for (IProjectObserver* o : told)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) fn(*o);
}

void ProjectSession::changeModified(bool modified)
{
    // Observers hear only real changes.
    if (modified_ == modified) return;
    modified_ = modified;
    notify([modified](IProjectObserver& o) { o.modifiedChanged(modified); });
}

void ProjectSession::setModified(bool modified) { changeModified(modified); }

u8 ProjectSession::missingOf(const TProjectElement& e) const
{
    // A concrete class at or past ConcreteClassCount is always reported missing, whatever the hook
    // says; without a hook that is the only check.
    const u8 concrete = e.Input.beton >= static_cast<u32>(ConcreteClassCount) ? cmConcreteClass : 0;
    return static_cast<u8>(concrete | (missing_ ? missing_(e) : 0));
}

u8 ProjectSession::calculate(TTraceLines& lines, const TProjectElement& e, TCalcResults& results) const
{
    // Any missing bit replaces the calculation. A nonzero return is what RecalculateElement treats
    // as an error.
    if (const u8 missing = missingOf(e)) return NotOfferedResults(lines, missing, results);
    return CalcElement(lines, e.Input, results);
}

// The defaults of a new element: the record defaults, the header of a new
// project, the modulus of the walls above and below from the unit, and the
// values a new element is shown with.
void ProjectSession::InitElementDefaults(TProjectElement& e, int calcCase)
{
    // Zeroes the whole record, padding included, so fields not set below read 0 and byte
    // comparisons of records made here are not disturbed by stale bytes.
    std::memset(&e, 0, sizeof e);
    e.Name.set("Element 1");

    std::string author;
    ReadDefaultName(author);
    InitProjectHeader(author, e.Header);
    TFigureSizes sizes;
    ReadAdvancedSettings(SettingsKey::Program, sizes);
    SetFigureSizes(e.Header, sizes);

    TCalcInput& in = e.Input;
    InitElementRecord(in);
    // The modulus is scaled down by 1e9 and given to both the wall above and the wall below.
    const f64 E = MasonryModulusE(static_cast<int>(in.RodzajElementuM), static_cast<int>(in.KlasaZaprawy),
                                  static_cast<int>(in.RodzajZaprawy), in.fb) / 1e9;
    in.E2 = E;
    in.E5 = E;
    in.beton = 5;
    in.ro_muru_text.set("stałe@@Tabela@@5@@0@@poz@@18@@_HLB@@000@@H0@@100@@A0@@3000@@B0@@3000@@M@@100@@000");
    in.ro_muru = 27.0;
    in.Nod = 281.2;
    in.l = 130.0;
    in.Sily[0].NSd = 126.5;
    in.N0_mb = 356.23;
    in.t = 27.0;
    // An out-of-range case is clamped rather than refused: -1 becomes case 0, and anything at or
    // past CalcCaseCount becomes the last case.
    in.Case = static_cast<u8>(std::clamp(calcCase, 0, CalcCaseCount - 1));
    // A plate the coefficient tables cover (t up to 25 cm, h / b up to 2) and
    // a basement wall that Annex A allows (h up to 260 cm).
    if (in.Case == ccWallHorizontal) {
        in.t = 25.0;
        in.l = 300.0;
    }
    if (in.Case == ccBasementWall) in.h = 260.0;

    // Slabs: the first block from the slab library when there is one, the
    // others its copies, each with the wall's span and its own thickness.
    if (slabStart_) {
        std::array<double, 20> start{};
        // When there is no hook, or it returns false, block 0 keeps what the zeroing and
        // InitElementRecord left; blocks 1 to 5 are copied from it either way.
        if (slabStart_(start)) std::memcpy(in.SlabData[0], start.data(), sizeof in.SlabData[0]);
    }
    for (int k = 1; k < 6; ++k) std::memcpy(in.SlabData[k], in.SlabData[0], sizeof in.SlabData[k]);
    const f64 span = in.l;
    const f64 wallThickness = in.t;
    for (int k = 0; k < 6; ++k) {
        in.SlabData[k][3] = span;
        // Blocks 0 and 3 get the wall thickness (27, or 25 for the horizontal case); the others
        // get 20.
        in.SlabData[k][5] = (k == 0 || k == 3) ? wallThickness : 20.0;
    }
    // Each slab record as its dialog confirms it unchanged, J = b d^3 / 12 of
    // its width and thickness, named by that thickness; the joint's slabs
    // take their records' J.
    for (TSlabRecord& s : in.Stropy) {
        // Every record copies block 1, so each starts 20 thick with the wall's span.
        std::memcpy(s.Data, in.SlabData[1], sizeof s.Data);
        // The negated test also catches NaN, not only zero and negative widths.
        if (!(s.Width > 0)) s.Width = DefaultSlabWidth;
        s.J = SolidSlabJ(s.Width, s.Data[5]);
    }
    // Only the first record gets a name.
    in.Stropy[0].Nazwa.set(SolidSlabName(in.Stropy[0].Data[5]));
    // J3, J4, J6 and J7 follow Stropy[0..3] in that order, the same pairing TakeJointDefaults
    // uses.
    in.J3 = in.Stropy[0].J;
    in.J4 = in.Stropy[1].J;
    in.J6 = in.Stropy[2].J;
    in.J7 = in.Stropy[3].J;
    // The identical walls above and below have the wall's own section.
    FollowIdenticalJointWalls(in);
    // The weights of the element's own dimensions and density.
    KeepSelfWeightsInStep(in);

    InitLoadCompilation(e.Loads);
}

void ProjectSession::TakeJointDefaults(TCalcInput& in)
{
    // Nothing is taken unless the flag is exactly 1.
    if (in.IdentyczneParametryScian != 1) return;
    FollowIdenticalJointWalls(in);
    SyncJointWallsMasonry(in);
    // J and E of slabs 3, 4, 6 and 7, whose records are Stropy[0..3].
    static constexpr std::size_t kSlabs[4][2] = {
        {offsetof(TCalcInput, J3), offsetof(TCalcInput, E3)},
        {offsetof(TCalcInput, J4), offsetof(TCalcInput, E4)},
        {offsetof(TCalcInput, J6), offsetof(TCalcInput, E6)},
        {offsetof(TCalcInput, J7), offsetof(TCalcInput, E7)},
    };
    // A slab the element has no J or E for (it was never in this model) is
    // the slab of a new element.
    std::unique_ptr<TProjectElement> fresh;
    for (int k = 0; k < 4; ++k) {
        const auto [J, E] = kSlabs[k];
        // A slab keeps its own values when both J and E are nonzero. If either is zero, its J, its
        // E and its whole record come from a new element.
        if (ReadField(in, J) != 0 && ReadField(in, E) != 0) continue;
        // The template element is built lazily, at most once per call, and only when some slab
        // needs it.
        if (!fresh) {
            fresh = std::make_unique<TProjectElement>();
            InitElementDefaults(*fresh, ccWallVerticalContinuous);
        }
        const TCalcInput& d = fresh->Input;
        WriteField(in, J, ReadField(d, J));
        WriteField(in, E, ReadField(d, E));
        // The record is replaced as well, so it agrees with the J just taken.
        in.Stropy[k] = d.Stropy[k];
    }
}

void ProjectSession::trimStorage()
{
    // Allowed room is twice the element count plus 64: with 10 elements that is 84, so either list
    // holding more than 84 records is released.
    const std::size_t room = 2 * elements_.size() + 64;
    // Swapping with an empty list is what actually frees the spare storage; clear would keep the
    // capacity.
    if (spare_.capacity() > room) TElementList().swap(spare_);
    if (elements_.capacity() > room) elements_.shrink_to_fit();
}

void ProjectSession::newProject()
{
    // Reuses slot 0's storage, which InitElementDefaults then overwrites whole, header included.
    // The modified flag is not touched.
    elements_.resize(1);
    trimStorage();
    InitElementDefaults(elements_[0], ccWallVerticalHinged);
    current_ = 0;
    fileName_.clear();
    untitledName_.clear();
    commentCutFrom_.clear();
    comments_.clear();
    recalculation_ = true;
    // projectReplaced goes out before the recalculation, so observers rebuild before they get
    // resultsChanged.
    notify([](IProjectObserver& o) { o.projectReplaced(); });
    RecalculateElement();
}

TFileResult ProjectSession::replaceFromFile(const std::string& fileName, bool& weightsChanged,
                                            std::vector<TElementRepair>& repairs)
{
    std::vector<std::string> lines;
    TFileResult r = LoadProjectFile(fileName, elements_, lines, spare_, &repairs);
    // Returns before any session field (comments, names, current index) is touched.
    if (!r.ok()) return r;
    trimStorage();

    // Weights stored apart from their dimensions (a file of another program
    // or an older one) become the ones the checks use; repaired choices
    // differ from the file likewise.
    weightsChanged = std::any_of(repairs.begin(), repairs.end(), [](const TElementRepair& r) { return r.changed(); });
    for (TProjectElement& e : elements_)
        if (KeepSelfWeightsInStep(e.Input)) weightsChanged = true;

    comments_.swap(lines);
    commentCutFrom_ = r.cutNotice.empty() ? std::string() : fileName;
    // The stored index is clamped: 7 with 3 elements gives 2, and a negative value gives 0.
    const int stored = elements_[0].Current;
    current_ = std::clamp(stored, 0, count() - 1);
    recalculation_ = true;
    return r;
}

TFileResult ProjectSession::open(const std::string& fileName)
{
    bool weightsChanged = false;
    std::vector<TElementRepair> repairs;
    TFileResult r = replaceFromFile(fileName, weightsChanged, repairs);
    if (!r.ok()) return r;
    fileName_ = fileName;
    untitledName_.clear();
    notify([](IProjectObserver& o) { o.projectReplaced(); });
    // Weights brought in step differ from the file, which a save mends.
    changeModified(weightsChanged);
    RecalculateElement();
    // The repair notice comes first, then the cut notice, both after observers have the new
    // project.
    showRepairNotice(fileName, repairs);
    showCutNotice(r);
    return r;
}

TFileResult ProjectSession::openAsUntitled(const std::string& fileName, const std::string& name)
{
    bool weightsChanged = false;
    std::vector<TElementRepair> repairs;
    TFileResult r = replaceFromFile(fileName, weightsChanged, repairs);
    if (!r.ok()) return r;
    fileName_.clear();
    untitledName_ = name;
    notify([](IProjectObserver& o) { o.projectReplaced(); });
    // Always modified, so the example file read is never treated as saved.
    changeModified(true);
    RecalculateElement();
    showRepairNotice(fileName, repairs);
    showCutNotice(r);
    return r;
}

TFileResult ProjectSession::save(const std::string& fileName)
{
    // Asks only when the target is the file whose comment was cut, matched by name or by
    // filesystem identity.
    const bool overCut = !commentCutFrom_.empty() && sameFile(fileName, commentCutFrom_);
    // Nothing is written and no state changes.
    if (overCut && !mayWriteCutComment(fileName)) return TFileResult{TFileStatus::Declined, {}, {}, {}};
    TFileResult r = SaveProjectFile(fileName, elements_, count(), current_, comments_);
    if (!r.ok()) return r;
    // Cleared only after a successful write over that file; saving elsewhere keeps it, so a later
    // save over the cut file still asks.
    if (overCut) commentCutFrom_.clear();

    // Element 0 now matches the stored record.
    TProjectElement& first = elements_[0];
    // Element 0 takes the version text, count and current index that the saved file holds. Four
    // bytes are copied, with no terminator.
    std::memcpy(first.Version, "01.3", 4);
    first.Count = count();
    first.Current = current_;
    fileName_ = fileName;
    untitledName_.clear();
    changeModified(false);
    return r;
}

void ProjectSession::setComments(const std::vector<std::string>& lines)
{
    // Equal lines leave the modified flag alone.
    if (lines == comments_) return;
    comments_ = lines;
    changeModified(true);
}

void ProjectSession::setHeader(const TProjectHeader& header)
{
    // Compared as raw bytes, the same way takeEdit compares elements.
    if (sameBytes(&header, &elements_[0].Header, sizeof header)) return;
    elements_[0].Header = header;
    changeModified(true);
}

bool ProjectSession::editCurrent(const std::function<void(TProjectElement&)>& edit)
{
    *edit_ = elements_[current_];
    edit(*edit_);
    // Weights follow the edit before the comparison, so a dimension change that only moves a
    // weight still counts as a change.
    KeepSelfWeightsInStep(edit_->Input);
    return takeEdit();
}

bool ProjectSession::takeEdit()
{
    TProjectElement& e = elements_[current_];
    // An unchanged record returns false with no modified mark and no recalculation.
    if (sameBytes(edit_.get(), &e, sizeof e)) return false;
    e = *edit_;
    changeModified(true);
    RecalculateElement();
    return true;
}

ProjectSession::TStore ProjectSession::storeEdit(const std::function<void(TProjectElement&)>& edit)
{
    *edit_ = elements_[current_];
    edit(*edit_);
    // Computed weights follow whatever the edit changed, within their fields' ranges.
    KeepSelfWeightsInStep(edit_->Input);
    // The check compares the stored element with the edited copy; when it is refused, the current
    // element stays untouched.
    if (const TNumericField* f = FieldLeftOutOfRange(elements_[current_].Input, edit_->Input)) {
        ShowFieldRangeMessage(edit_->Input, *f);
        return TStore::Refused;
    }
    // A choice that moves a limit past a stored value is taken and said at once.
    TRangeFault moved;
    // Worked out before takeEdit, which overwrites the stored element's old values.
    const bool limitMoved = LimitMovedPastValue(elements_[current_].Input, edit_->Input, moved);
    // An unchanged edit shows no limit message.
    if (!takeEdit()) return TStore::Unchanged;
    if (limitMoved) ShowLimitMovedMessage(moved);
    return TStore::Stored;
}

bool ProjectSession::setCase(int calcCase)
{
    if (calcCase < 0 || calcCase >= CalcCaseCount) return false;
    TCalcInput& in = elements_[current_].Input;
    if (in.Case == calcCase) return false;
    in.Case = static_cast<u8>(calcCase);
    // Joint defaults are taken only when entering the continuous case.
    if (calcCase == ccWallVerticalContinuous) TakeJointDefaults(in);
    KeepSelfWeightsInStep(in);
    changeModified(true);
    RecalculateElement();
    return true;
}

bool ProjectSession::setCurrent(int i)
{
    if (i < 0 || i >= count() || i == current_) return false;
    current_ = i;
    // The current index is saved with the file, so switching elements marks the project modified.
    changeModified(true);
    notify([i](IProjectObserver& o) { o.elementShown(i); });
    RecalculateElement();
    return true;
}

int ProjectSession::addElement(const std::string& name, const std::string& description, int calcCase)
{
    elements_.emplace_back();
    TProjectElement& e = elements_.back();
    // The case is clamped by InitElementDefaults, so a bad case still adds an element.
    InitElementDefaults(e, calcCase);
    e.Name.set(name);
    e.Description.set(description);
    current_ = count() - 1;
    const int shown = current_;
    changeModified(true);
    notify([shown](IProjectObserver& o) { o.elementShown(shown); });
    RecalculateElement();
    return shown;
}

bool ProjectSession::deleteElement(int i)
{
    if (count() <= 1 || i < 0 || i >= count()) return false;
    // The header is kept aside because erasing element 0 would move another element's header into
    // slot 0.
    const TProjectHeader header = elements_[0].Header;
    elements_.erase(elements_.begin() + i);
    elements_[0].Header = header;
    if (i < current_) --current_;
    // Examples with 4 elements: current 3, delete 1, current becomes 2; current 3, delete 3,
    // current becomes min(3, 2) = 2.
    current_ = std::min(current_, count() - 1);
    const int shown = current_;
    changeModified(true);
    notify([shown](IProjectObserver& o) { o.elementShown(shown); });
    RecalculateElement();
    return true;
}

int ProjectSession::copyElement(int i, const std::string& name, const std::string& description)
{
    if (i < 0 || i >= count()) return -1;
    // Copied first because push_back may reallocate and leave a reference to elements_[i]
    // dangling.
    const TProjectElement copy = elements_[i];
    elements_.push_back(copy);
    TProjectElement& e = elements_.back();
    e.Name.set(name);
    e.Description.set(description);
    current_ = count() - 1;
    const int shown = current_;
    changeModified(true);
    notify([shown](IProjectObserver& o) { o.elementShown(shown); });
    RecalculateElement();
    return shown;
}

bool ProjectSession::renameElement(int i, const std::string& name, const std::string& description)
{
    if (i < 0 || i >= count()) return false;
    TProjectElement& e = elements_[i];
    e.Name.set(name);
    e.Description.set(description);
    // Neither recalculates nor tells observers about elements.
    changeModified(true);
    return true;
}

bool ProjectSession::replaceElements(const TElementList& elements, int count, int current)
{
    // Examples: a count of 0 is refused, and so is a count of 5 when only 3 elements are given.
    if (count < 1 || static_cast<std::size_t>(count) > elements.size()) return false;
    const TProjectHeader header = elements_[0].Header;
    elements_.assign(elements.begin(), elements.begin() + count);
    elements_[0].Header = header;
    // Every incoming element has its weights brought in step, not only the current one.
    for (TProjectElement& e : elements_) KeepSelfWeightsInStep(e.Input);
    current_ = std::clamp(current, 0, count - 1);
    notify([](IProjectObserver& o) { o.projectReplaced(); });
    changeModified(true);
    RecalculateElement();
    return true;
}

void ProjectSession::setRecalculation(bool on)
{
    if (recalculation_ == on) return;
    recalculation_ = on;
    RecalculateElement();
}

void ProjectSession::RecalculateElement()
{
    const TProjectElement& e = elements_[current_];
    // With the toggle off, results_ and trace_ keep their previous contents.
    if (!recalculation_) {
        verdict_ = TVerdict::ExceededOrNotCalculated;
    } else if (calculate(trace_, e, results_) > 0) {
        verdict_ = TVerdict::Error;
    } else {
        verdict_ = IsCapacityExceeded(e.Input, results_) ? TVerdict::ExceededOrNotCalculated
                                                         : TVerdict::Satisfied;
    }
    // Observers are told on every call, whichever branch was taken.
    notify([](IProjectObserver& o) { o.resultsChanged(); });
}

void ProjectSession::setTraceRead(bool read)
{
    if (trace_.isRead() == read) return;
    trace_.setRead(read);
    // Turning the reader off, or asking while recalculation is off, computes nothing.
    if (!read || !recalculation_) return;
    const TProjectElement& e = elements_[current_];
    TCalcResults results; // the same as results_: the element is unchanged since
    // Only the trace is wanted; the local results are thrown away and the verdict stays as it is.
    calculate(trace_, e, results);
}

bool ProjectSession::GetElementRecord(int i, TProjectElement& element) const
{
    if (i < 0 || i >= count()) return false;
    element = elements_[i];
    return true;
}

bool ProjectSession::CalculateElement(int i, TCalcResults& results)
{
    if (i < 0 || i >= count()) return false;
    // Uses its own trace so the shown trace_ is untouched. The error code is dropped; the caller
    // sees only the results.
    calculate(workTrace_, elements_[i], results);
    return true;
}

void ProjectSession::SaveCalcSettings(const TFigureSizes& sizes)
{
    // Stored as the program defaults; later calls to InitElementDefaults read them back through
    // ReadAdvancedSettings.
    WriteAdvancedSettings(SettingsKey::Program, sizes);
}

} // namespace orv
