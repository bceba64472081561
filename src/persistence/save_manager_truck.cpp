// The saved configuration of the selected truck.
#include "garage/paint/color_selection_gui.h"
#include "persistence/save_manager.h"
#include "persistence/saved_fields.h"
#include "platform/text.h"
#include "truck/body_parts.h"
#include "truck/suspension_model.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

// Needs the master to exist, since the instance is dereferenced unchecked.
TruckMainMaster& Master() {
    return *TruckMainMaster::Instance();
}

// Needs a selected truck as well. The reference is fetched anew on each call, so it follows a
// change of selection.
TruckMainSlave& Truck() {
    return *Master().selectedTruck;
}

// Values are taken from the selected truck but filed under the current truck's name. The two must
// mean the same truck when a save runs, or one truck's configuration is written over another's.
void Save(const TruckKey& key, const std::string& text) {
    key.Save(Master().currentTruckName, text);
}

/// Nothing when nothing usable is saved. A damaged value of which a copy is kept comes back from
/// that copy; either way the player hears of the damage.
template <class Option, class Read>
std::optional<Option> LoadSaved(const std::string& name, const TruckKey& key, Read read,
                                char separator) {
    // The default is an empty optional, so that a failed read stays distinct from a value that
    // happens to equal the fallback.
    const auto parse = [&](const std::string& savedKey, const std::string& text) {
        return ParseSaved(savedKey, text, separator, std::optional<Option>(),
                          [&](const SavedFields& fields) { return std::optional(read(fields)); });
    };
    const std::string full = key.NameFor(name);
    const std::string text = key.Load(name);
    std::optional<Option> option = parse(full, text);
    // A key without a kept copy is done here, whatever the result. For the others, no option and
    // no damage means that nothing was saved, which calls for no restoring and no message.
    if (!key.kept || (!option && !IsDamagedSave(full))) return option;
    if (option) {
        GameSaves::KeepCopy(full, text);  // Also for a truck saved before the copies were kept.
        return option;
    }

    const std::string kept = GameSaves::FindKeptCopy(full).value_or("");
    // Parsed under a key name of its own, so that a bad copy is reported as the copy and not as
    // the record itself.
    option = parse(full + "Kept", kept);
    if (option) {
        // Writes back the text of the copy as it was, so the next load finds a good record.
        key.Save(name, kept);
        TellOfDamagedSave(full, fmt::format("The {} of the {} was damaged. It has come back from "
                                            "the copy kept beside it.",
                                            key.kept, name));
    } else {
        TellOfDamagedSave(full, fmt::format("The {} of the {} is damaged. Sign in to bring it back "
                                            "from the copy of your game on the server; until then "
                                            "the truck has what it came with.",
                                            key.kept, name));
    }
    return option;
}

template <class Option, class Read>
Option Load(const TruckKey& key, Option fallback, Read read, char separator = ',') {
    // The fallback is worked out by the caller before anything is read, so it must be valid even
    // when a saved value exists.
    return LoadSaved<Option>(Master().currentTruckName, key, read, separator).value_or(fallback);
}

/// The same for any truck, leaving the record of what was loaded alone.
template <class Option, class Read>
Option Find(const std::string& name, const TruckKey& key, Option fallback, Read read,
            char separator = ',') {
    // Reads with Find instead of Load and makes no use of the kept copy, so a damaged value simply
    // gives the fallback.
    return ParseSaved(key.NameFor(name), key.Find(name), separator, fallback, read);
}

TruckMainSlave::Colors ReadColors(const SavedFields& slots) {
    TruckMainSlave::Colors colors;
    for (int slot = 0; slot < kColorTypeCount; ++slot) {
        // The outer fields are split at '|' and the channels within one at ','. In "1,0,0|0,0,1"
        // slot 0 reads 1, 0, 0 and slot 1 reads 0, 0, 1. Callers must therefore pass '|' as the
        // separator, not the default comma.
        const SavedFields channels = slots.Group(slot, ',');
        colors[slot] = {channels.Float(0), channels.Float(1), channels.Float(2)};
    }
    return colors;
}

std::vector<int> ReadPartNumbers(const SavedFields& fields) {
    std::vector<int> numbers;
    numbers.reserve(fields.Count());
    // The list has as many numbers as were saved; its length is not checked against the truck's
    // parts here.
    for (int i = 0; i < fields.Count(); ++i) numbers.push_back(fields.Int(i, 0));
    return numbers;
}

/// Reads the wheels against the lists of this truck.
auto WheelsOf(const TruckMainSlave& truck) {
    // The returned function holds a reference to the truck's lists, so it must not outlive the
    // truck. Each index is read against the size of its own list, in the order widths, heights,
    // rims, wheel types, tires.
    return [&lists = truck.wheelOptions](const SavedFields& fields) -> CurrentWheelOption {
        return {fields.Index(0, lists.widths.size()), fields.Index(1, lists.heights.size()),
                fields.Index(2, lists.rims.size()), fields.Index(3, lists.wheelTypes.size()),
                fields.Index(4, lists.tireType.size())};
    };
}

CurrentWheelOption StockWheels(const TruckMainSlave& truck) {
    const WheelOptions& lists = truck.wheelOptions;
    return {lists.widthDefault, lists.heightsDefault, lists.rimsDefault, lists.wheelTypesDefault,
            lists.tireTypesDefault};
}

CurrentPowertrainOption ReadPowertrain(const SavedFields& fields) {
    // Levels count from 1 to kPowertrainLevels, unlike the indices of the other options, which
    // count from 0.
    const auto level = [&](int index) { return fields.Int(index, 1, kPowertrainLevels); };
    return {level(0), level(1), level(2)};
}

/// Reads the suspension against the types of this truck.
auto SuspensionsOf(const TruckMainSlave& truck) {
    return [&truck](const SavedFields& fields) -> CurrentSuspensionOption {
        // The types must be read first, because the lifts and widths belong to a type. If field 0
        // is 1, field 2 is read against the lifts of front type 1, and a lift that exists for type
        // 0 alone does not pass.
        const int frontType = fields.Index(0, truck.frontSuspensions.size());
        const int rearType = fields.Index(1, truck.rearSuspensions.size());
        const SuspensionOptions& front = truck.frontSuspensions[frontType]->suspensionOptions;
        const SuspensionOptions& rear = truck.rearSuspensions[rearType]->suspensionOptions;
        return {frontType,
                rearType,
                fields.Index(2, front.lifts.size()),
                fields.Index(3, rear.lifts.size()),
                fields.Index(4, front.widths.size()),
                fields.Index(5, rear.widths.size())};
    };
}

CurrentSuspensionOption StockSuspensions(const TruckMainSlave& truck) {
    // Type 0 is taken as the one that the truck came with, and its type indices are left to the
    // struct's own defaults. A truck without any suspension type makes at() throw.
    const SuspensionModel& front = *truck.frontSuspensions.at(0);
    const SuspensionModel& rear = *truck.rearSuspensions.at(0);
    return {.frontLiftIndex = front.defaultHeightIndex,
            .rearLiftIndex = rear.defaultHeightIndex,
            .frontWidthIndex = front.defaultWidthIndex,
            .rearWidthIndex = rear.defaultWidthIndex};
}

CurrentSuspensionTuning ReadTuning(const SavedFields& fields) {
    // The amounts are fractions between 0 and 1, read in the order in which SaveSuspensionTuningOf
    // writes them: front spring, rear spring, front damping, rear damping.
    const auto amount = [&](int index) { return fields.Float(index, 0, 1); };
    return {amount(0), amount(1), amount(2), amount(3)};
}

}  // namespace

void SaveManager::SaveTruckConfiguration() {
    SaveColors();
    SaveParts();
    SaveSuspensions();
    SaveSuspensionTuning();
    SaveWheels();
    SavePowertrain();
}

void SaveManager::SaveColors() {
    Save(keys::kColors, Truck().GetColorsString());
}

void SaveManager::LoadColors() {
    // Remembered once, before SetColors changes the truck. Taken later, it would hold the last
    // loaded paint, and a load with nothing saved could no longer give back the stock colours.
    if (!Truck().stockColors) Truck().stockColors = Truck().colors;
    Truck().SetColors(Load(keys::kColors, *Truck().stockColors, ReadColors, '|'));
    // The menu is set up after the truck has its new colours. The paint shop need not exist.
    if (auto paintShop = ColorSelectionGUI::Instance()) paintShop->SetupMenuColors();
}

void SaveManager::SaveWinch(bool isOn) {
    Save(keys::kWinch, isOn ? "1" : "0");
}

bool SaveManager::LoadWinch() {
    // Anything but "0" counts as on, so an unexpected text switches the winch on and is not
    // reported.
    return keys::kWinch.Load(Master().currentTruckName) != "0";
}

void SaveManager::SaveParts() {
    // Writes the fitted part numbers as a comma list, such as "2,0,1", which ReadPartNumbers takes
    // apart again.
    Save(keys::kParts, fmt::to_string(fmt::join(FittedBodyParts(*Truck().bodyParts), ",")));
}

void SaveManager::LoadParts(const std::string& truckName) {
    // Reads under the given name, while SaveParts below writes under the current truck's. The
    // caller must pass the name of the current truck, or the parts are stored for the wrong one.
    const std::optional<std::vector<int>> numbers =
        LoadSaved<std::vector<int>>(truckName, keys::kParts, ReadPartNumbers, ',');
    if (numbers) {
        FitBodyParts(*Truck().bodyParts, *numbers);
    } else if (!IsDamagedSave(keys::kParts.NameFor(truckName))) {
        SaveParts();  // What a damaged list held may yet come back from the cloud copy.
    }
}

void SaveManager::SaveWheels() {
    Save(keys::kWheels, TruckMainMaster::GetWheelOption(Truck()));
}

void SaveManager::LoadWheels() {
    // Both the fallback and the bounds come from the truck that receives the wheels, so the
    // indices fit its lists.
    Master().SetWheelOption(Truck(), Load(keys::kWheels, StockWheels(Truck()), WheelsOf(Truck())));
}

void SaveManager::SavePowertrain() {
    Save(keys::kPowertrain, Master().GetPowertrainOption());
}

void SaveManager::LoadPowertrain() {
    // There is no stock setting on the truck to fall back on, so a default-constructed option is
    // used.
    Master().SetPowertrainOption(
        Truck(), Load(keys::kPowertrain, CurrentPowertrainOption(), ReadPowertrain));
}

void SaveManager::SaveSuspensions() {
    Save(keys::kSuspension, TruckMainMaster::GetSuspensionOption(Truck()));
}

void SaveManager::LoadSuspensions() {
    Master().SetSuspensionOption(
        Truck(), Load(keys::kSuspension, StockSuspensions(Truck()), SuspensionsOf(Truck())));
}

void SaveManager::SaveSuspensionTuningOf(FrontOrRear end) {
    // All four amounts share one record, so the saved ones are read first and written back for the
    // end that is not being saved.
    const CurrentSuspensionTuning saved =
        Load(keys::kTuning, CurrentSuspensionTuning(), ReadTuning);
    // For Rear, the front amounts come from the record and the rear ones from the truck. With
    // "0.2,0.4,0.6,0.8" saved and 0.5 and 0.9 on the truck's rear, the result is 0.2, 0.5, 0.6,
    // 0.9. For Both, the saved amounts go unused.
    const CurrentSuspensionTuning& front =
        end == FrontOrRear::Rear ? saved : Truck().suspensionTuning;
    const CurrentSuspensionTuning& rear =
        end == FrontOrRear::Front ? saved : Truck().suspensionTuning;
    // Springs come first and damping second, each front before rear. ReadTuning depends on this
    // order.
    Save(keys::kTuning,
         Join({FloatText(front.frontSuspSpringAmount), FloatText(rear.rearSuspSpringAmount),
               FloatText(front.frontSuspDampAmount), FloatText(rear.rearSuspDampAmount)},
              ","));
}

void SaveManager::LoadSuspensionsTuning() {
    Master().SetSuspensionTuning(Truck(),
                                 Load(keys::kTuning, CurrentSuspensionTuning(), ReadTuning));
}

MultiplayerTruckAttributes SaveManager::FindLook(const TruckMainSlave& truck,
                                                 const std::string& truckName) {
    MultiplayerTruckAttributes look;
    // The fallbacks describe the copy that was passed in, so the copy must be of the named truck's
    // model; otherwise the saved indices would be read against the wrong lists.
    look.colors = Find(truckName, keys::kColors, truck.colors, ReadColors, '|');
    look.parts = Find(truckName, keys::kParts, FittedBodyParts(*truck.bodyParts), ReadPartNumbers);
    look.wheels = Find(truckName, keys::kWheels, StockWheels(truck), WheelsOf(truck));
    look.suspension =
        Find(truckName, keys::kSuspension, StockSuspensions(truck), SuspensionsOf(truck));
    look.tuning = Find(truckName, keys::kTuning, CurrentSuspensionTuning(), ReadTuning);
    look.isInMainMenu = true;
    return look;
}

}  // namespace quib
