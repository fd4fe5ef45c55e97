// The least ncursesw program that draws the interactive run's screens: the
// menu, a set's index, a sheet and the closing prompt, black on white, each
// after the keys the program itself waits for (2 Enter, 1 Enter, Q, any
// key). It rolls, converts and loads nothing: what the interactive run of
// bestiary is measured against, side by side, by start_to_menu.
#include <curses.h>

#include <clocale>
#include <string>
#include <string_view>

namespace {

// The screens as the program draws them for seed 42, read off an 80x25
// terminal.
const char* const menuScreen = R"(
                Q U O R V A N E  Bestiary

      (SPACE) = Reroll Stats, (P) = Create a DOC, Any other (KEY) = NEXT


                1. Perry Rhodan

                2. Dinosaurs

                3. Earth Animals

                4. Prehistoric Animals

                5. Mythical Animals

                6. Space 1889

                7. Traveller (animal encounters from FIRST IN)


                ?


)";

const char* const indexScreen = R"( DINOSAURS

  1.Allosaurus                        2.Ankylosaurus

  3.Brontosaurus                      4.Ceratosaurus

  5.Deinonychus                       6.Giganotosaurus

  7.Kronosaurus                       8.Plesiosaurus

  9.Pteranodon                       10.Quetzalcoatl

 11.Spinosaurus                      12.Stegosaurus

 13.Triceratops                      14.Tylosaurus

 15.Tyrannosaurus Rex                16.Utahraptor

 17.Velocitaptor





)";

const char* const sheetScreen = R"(                               Allosaurus - R9L200
┌────────────────┬──┬────────────────┬──┬────────────────┬──┬───────────────┬──┐
│ STRENGTH   : 30│ 8│ DEXTERITY  :  9│ 1│ ENDURANCE  : 21│ 5│ INTELLIGENCE 2│-2│
├────────────────┴──┼────────────────┴──┼────────────────┴──┼───────────────┴──┤
│ ARMOR      :  1   │ Move       :  8   │ Weight:     4.20 t│ Range:    C,1 3+ │
├─────────┬────┬────┴────────────┬──────┼─────────┬────┬────┴───────────┬──────┤
│   3,4   │- 3 │ Skull           │  61  │    12   │+ 0 │ Left Arm       │  21  │
│    5    │- 2 │ Face            │  61  │  13,14  │+ 0 │ Left Leg       │  30  │
│   6,7   │+ 0 │ Right Leg       │  30  │    15   │- 1 │ Hand           │   9  │
│    8    │- 1 │ Right Arm       │   9  │    16   │- 1 │ Foot           │   9  │
│   9-11  │+ 1 │ Torso 11 = Groin│  61  │  17,18  │- 2 │ Neck           │  61  │
├─────────┼────┴─────────────────┴──────┴─────────┴────┴────────────────┴──────┤
│MINOR  21│             o o o o o o o o o o o o o o o o o o o o o              │
│WOUNDED30│    o o o o o o o o o o o o o o o o o o o o o o o o o o o o o o     │
│SERIOUS 9│             o    o    o    o    o    o    o    o    o              │
├─────────┴────────────────────────────────────────────────────────────────────┤
│                 Acrobatics-4, Stealth-4, Tracking-4, Melee-4                 │
└──────────────────────────────────────────────────────────────────────────────┘
┌──────────────┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐
│     3D6      │ 3 │ 4 │ 5 │ 6 │ 7 │ 8 │ 9 │10 │11 │12 │13 │14 │15 │16 │17 │18 │
├──────────────┼═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══╪═══┤
│    Teeth     │ 5 │ 7 │ 9 │11 │12 │14 │16 │18 │20 │22 │23 │25 │27 │29 │31 │33 │
└──────────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┴───┘
                (SPACE) Reroll     (P) Export as DOC)";

const char* const closingLine = "Press any key to continue";

// Row by row: a full 80-column row already moves the cursor on, so a line
// break after it would leave a row empty.
void show(std::string_view screen) {
  erase();
  int row = 0;
  for (std::size_t start = 0; start <= screen.size() && row < LINES; ++row) {
    std::size_t end = screen.find('\n', start);
    if (end == std::string_view::npos) end = screen.size();
    const std::string line(screen.substr(start, end - start));
    mvaddstr(row, 0, line.c_str());
    start = end + 1;
  }
  refresh();
}

// Waits for a line ending in Enter, as the menu's entry does.
void readLine() {
  for (int key = getch(); key != '\r' && key != '\n' && key != KEY_ENTER && key != ERR; key = getch()) {
  }
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  start_color();
  init_pair(1, COLOR_BLACK, COLOR_WHITE);
  bkgd(COLOR_PAIR(1));
  show(menuScreen);
  readLine();
  show(indexScreen);
  readLine();
  show(sheetScreen);
  getch();
  mvaddstr(24, 0, closingLine);
  refresh();
  getch();
  endwin();
  return 0;
}
