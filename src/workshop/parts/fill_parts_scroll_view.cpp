/*
 * Writes and reads a truck's set-up file and turns its categories into a list of buttons. Each
 * time the view is enabled it reads the selected truck's file, parses it against the truck's node
 * and builds the rows anew. A click looks its category up by name and reports the number of groups
 * and parts.
 */
#include "workshop/parts/fill_parts_scroll_view.h"

#include <stdexcept>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "truck/truck_main_master.h"
#include "truck/truck_main_slave.h"

namespace quib {
namespace {

constexpr int kBitsPerByte = 7;
// 128 is both the base of the length's digits and the bit that marks a byte as not the last.
constexpr size_t kMoreFollows = 1 << kBitsPerByte;
// Five bytes carry 35 bits, enough for any 32-bit length; a prefix still unfinished after that is
// rejected.
constexpr size_t kLongestPrefix = 5;  ///< Bytes.

std::string ReadPrefixedText(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) throw std::runtime_error(file.string() + " cannot be read");
    size_t length = 0;
    for (size_t i = 0; i < std::min(bytes->size(), kLongestPrefix); ++i) {
        const auto byte = static_cast<uint8_t>((*bytes)[i]);
        // The remainder and the product bind before the shift. Bytes 172 and 2 give 44 and then 2
        // * 128, which makes 300.
        length |= byte % kMoreFollows << kBitsPerByte * i;
        if (byte >= kMoreFollows) continue;
        // The text must fit behind the prefix byte at i. The subtraction cannot wrap, since i is
        // below the size. Extra bytes after the text are ignored.
        if (length >= bytes->size() - i) break;
        return bytes->substr(i + 1, length);
    }
    throw std::runtime_error(file.string() + " is cut short");
}

}  // namespace

std::filesystem::path FillPartsScrollView::SetupFile(const std::string& truckName) {
    return Files::DataFolder() / "Trucks" / truckName / "PartSetups" / "setup.txt";
}

void FillPartsScrollView::WriteSetupFile(const std::string& truckName,
                                         const std::string& catalogue) {
    std::string prefix;
    size_t rest = catalogue.size();
    // A length of 300 gives 300 | 128 = 428, of which the cast keeps the low eight bits, 172; the
    // remaining 2 is written after the loop. An empty catalogue still gets its one zero byte.
    for (; rest >= kMoreFollows; rest /= kMoreFollows)
        prefix += static_cast<char>(rest | kMoreFollows);
    prefix += static_cast<char>(rest);

    const std::filesystem::path file = SetupFile(truckName);
    std::filesystem::create_directories(file.parent_path());
    if (!Files::Write(file, prefix + catalogue))
        throw std::runtime_error(file.string() + " cannot be written");
}

void FillPartsScrollView::OnEnable() {
    Node& truck = TruckMainMaster::SelectedTruck()->GetNode();
    // Reading comes before the old rows are removed, so a file that cannot be read throws while
    // the list is still whole.
    categories = ReadCategories(ReadPrefixedText(SetupFile(truck.name)), truck);

    Node& uiGrid = *GetNode().Find("UIGrid");
    // Without this, enabling the view again would list the categories twice.
    for (const Handle<Node>& earlier : uiGrid.Children()) earlier->DestroyNow();
    for (const Category& category : categories) {
        Node& entry = uiGrid.AddChild(category.name, ListItem);
        entry.GetComponentInChildren<UILabel>(Search::All)->text = category.name;
        // The button keeps a copy of the name, not a reference into categories, which the next
        // enabling replaces.
        entry.GetComponentInChildren<UIButton>(Search::All)
            ->onClick.Subscribe(this, [this, name = category.name] { SelectCategory(name); });
    }
    if (const auto grid = uiGrid.GetComponent<UIGrid>()) grid->Reposition();
}

/// The list is for looking only: the truck stays as it is.
void FillPartsScrollView::SelectCategory(const std::string& name) const {
    // Where two categories share a name, both buttons report the first.
    const auto category = std::ranges::find(categories, name, &Category::name);
    if (category == categories.end()) return;
    size_t parts = 0;
    for (const Group& group : category->groups) parts += group.parts.size();
    const std::string text =
        fmt::format("{}: {} groups, {} parts", name, category->groups.size(), parts);
    Log::Info("{}", text);
    if (summary) summary->text = text;
}

}  // namespace quib
