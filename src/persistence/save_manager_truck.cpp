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

TruckMainMaster& Master() {
    return *TruckMainMaster::Instance();
}

TruckMainSlave& Truck() {
    return *Master().selectedTruck;
}

void Save(const TruckKey& key, const std::string& text) {
    key.Save(Master().currentTruckName, text);
}

template <class Option, class Read>
Option Load(const TruckKey& key, Option fallback, Read read, char separator = ',') {
    const std::string& name = Master().currentTruckName;
    return ParseSaved(key.NameFor(name), key.Load(name), separator, fallback, read);
}

TruckMainSlave::Colors ReadColors(const SavedFields& slots) {
    TruckMainSlave::Colors colors;
    for (int slot = 0; slot < kColorTypeCount; ++slot) {
        const SavedFields channels = slots.Group(slot, ',');
        colors[slot] = {channels.Float(0), channels.Float(1), channels.Float(2)};
    }
    return colors;
}

std::vector<int> ReadPartNumbers(const SavedFields& fields) {
    std::vector<int> numbers;
    numbers.reserve(fields.Count());
    for (int i = 0; i < fields.Count(); ++i) numbers.push_back(fields.Int(i, 0));
    return numbers;
}

CurrentWheelOption ReadWheels(const SavedFields& fields) {
    const WheelOptions& lists = Truck().wheelOptions;
    return {fields.Index(0, lists.widths.size()), fields.Index(1, lists.heights.size()),
            fields.Index(2, lists.rims.size()), fields.Index(3, lists.wheelTypes.size()),
            fields.Index(4, lists.tireType.size())};
}

CurrentPowertrainOption ReadPowertrain(const SavedFields& fields) {
    const auto level = [&](int index) { return fields.Int(index, 1, kPowertrainLevels); };
    return {level(0), level(1), level(2)};
}

CurrentSuspensionOption ReadSuspensions(const SavedFields& fields) {
    const int frontType = fields.Index(0, Truck().frontSuspensions.size());
    const int rearType = fields.Index(1, Truck().rearSuspensions.size());
    const SuspensionOptions& front = Truck().frontSuspensions[frontType]->suspensionOptions;
    const SuspensionOptions& rear = Truck().rearSuspensions[rearType]->suspensionOptions;
    return {frontType,
            rearType,
            fields.Index(2, front.lifts.size()),
            fields.Index(3, rear.lifts.size()),
            fields.Index(4, front.widths.size()),
            fields.Index(5, rear.widths.size())};
}

CurrentSuspensionTuning ReadTuning(const SavedFields& fields) {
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
    if (!Truck().stockColors) Truck().stockColors = Truck().colors;
    Truck().SetColors(Load(keys::kColors, *Truck().stockColors, ReadColors, '|'));
    if (auto paintShop = ColorSelectionGUI::Instance()) paintShop->SetupMenuColors();
}

void SaveManager::SaveWinch(bool isOn) {
    Save(keys::kWinch, isOn ? "1" : "0");
}

bool SaveManager::LoadWinch() {
    return keys::kWinch.Load(Master().currentTruckName) != "0";
}

void SaveManager::SaveParts() {
    Save(keys::kParts, fmt::to_string(fmt::join(FittedBodyParts(*Truck().bodyParts), ",")));
}

void SaveManager::LoadParts(const std::string& truckName) {
    const std::vector<int> numbers =
        ParseSaved(keys::kParts.NameFor(truckName), keys::kParts.Load(truckName), ',',
                   std::vector<int>(), ReadPartNumbers);
    if (numbers.empty()) {
        SaveParts();
    } else {
        FitBodyParts(*Truck().bodyParts, numbers);
    }
}

void SaveManager::SaveWheels() {
    Save(keys::kWheels, TruckMainMaster::GetWheelOption(Truck()));
}

void SaveManager::LoadWheels() {
    const WheelOptions& lists = Truck().wheelOptions;
    const CurrentWheelOption stock{lists.widthDefault, lists.heightsDefault, lists.rimsDefault,
                                   lists.wheelTypesDefault, lists.tireTypesDefault};
    Master().SetWheelOption(Truck(), Load(keys::kWheels, stock, ReadWheels));
}

void SaveManager::SavePowertrain() {
    Save(keys::kPowertrain, Master().GetPowertrainOption());
}

void SaveManager::LoadPowertrain() {
    Master().SetPowertrainOption(
        Truck(), Load(keys::kPowertrain, CurrentPowertrainOption(), ReadPowertrain));
}

void SaveManager::SaveSuspensions() {
    Save(keys::kSuspension, TruckMainMaster::GetSuspensionOption(Truck()));
}

void SaveManager::LoadSuspensions() {
    const SuspensionModel& front = *Truck().frontSuspensions.at(0);
    const SuspensionModel& rear = *Truck().rearSuspensions.at(0);
    const CurrentSuspensionOption stock{.frontLiftIndex = front.defaultHeightIndex,
                                        .rearLiftIndex = rear.defaultHeightIndex,
                                        .frontWidthIndex = front.defaultWidthIndex,
                                        .rearWidthIndex = rear.defaultWidthIndex};
    Master().SetSuspensionOption(Truck(), Load(keys::kSuspension, stock, ReadSuspensions));
}

void SaveManager::SaveSuspensionTuningOf(FrontOrRear end) {
    const CurrentSuspensionTuning saved =
        Load(keys::kTuning, CurrentSuspensionTuning(), ReadTuning);
    const CurrentSuspensionTuning& front =
        end == FrontOrRear::Rear ? saved : Truck().suspensionTuning;
    const CurrentSuspensionTuning& rear =
        end == FrontOrRear::Front ? saved : Truck().suspensionTuning;
    Save(keys::kTuning,
         Join({FloatText(front.frontSuspSpringAmount), FloatText(rear.rearSuspSpringAmount),
               FloatText(front.frontSuspDampAmount), FloatText(rear.rearSuspDampAmount)},
              ","));
}

void SaveManager::LoadSuspensionsTuning() {
    Master().SetSuspensionTuning(Truck(),
                                 Load(keys::kTuning, CurrentSuspensionTuning(), ReadTuning));
}

}  // namespace quib
