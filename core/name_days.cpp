#include "core/name_days.h"

namespace zv {
namespace {

constexpr NameGender F = NameGender::Female;
constexpr NameGender M = NameGender::Male;

// Day, month, gender, name.
constexpr NameDay Calendar[] = {
    {2, 1, F, "Karina"},     {3, 1, F, "Radmila"},    {4, 1, F, "Diana"},       {5, 1, M, "Dalimil"},
    {7, 1, F, "Vilma"},      {8, 1, M, "Čestmír"},    {9, 1, M, "Vladan"},      {10, 1, M, "Břetislav"},
    {11, 1, F, "Bohdana"},   {12, 1, M, "Pravoslav"}, {13, 1, F, "Edita"},      {14, 1, M, "Radovan"},
    {15, 1, F, "Alice"},     {16, 1, M, "Ctirad"},    {17, 1, M, "Drahoslav"},  {18, 1, M, "Vladislav"},
    {19, 1, F, "Doubravka"}, {20, 1, F, "Ilona"},     {21, 1, F, "Běla"},       {22, 1, M, "Slavomír"},
    {23, 1, M, "Zdeněk"},    {24, 1, F, "Milena"},    {25, 1, M, "Miloš"},      {26, 1, F, "Zora"},
    {27, 1, F, "Ingrid"},    {28, 1, F, "Otýlie"},    {29, 1, F, "Zdislava"},   {30, 1, M, "Robin"},
    {31, 1, F, "Marika"},    {1, 2, M, "Hynek"},      {2, 2, F, "Nela"},        {3, 2, M, "Blažej"},
    {4, 2, F, "Jarmila"},    {5, 2, F, "Dobromila"},  {6, 2, F, "Vanda"},       {7, 2, F, "Veronika"},
    {8, 2, F, "Milada"},     {9, 2, F, "Apolena"},    {10, 2, M, "Mojmír"},     {11, 2, F, "Božena"},
    {12, 2, F, "Slavěna"},   {13, 2, M, "Věnceslav"}, {14, 2, M, "Valentýn"},   {15, 2, F, "Jiřina"},
    {16, 2, F, "Ljuba"},     {17, 2, F, "Miloslava"}, {18, 2, F, "Gizela"},     {19, 2, M, "Patrik"},
    {20, 2, M, "Oldřich"},   {21, 2, F, "Lenka"},     {22, 2, M, "Petr"},       {23, 2, M, "Svatopluk"},
    {24, 2, M, "Matěj"},     {25, 2, F, "Liliana"},   {26, 2, F, "Dorota"},     {27, 2, M, "Alexandr"},
    {28, 2, M, "Lumír"},     {29, 2, M, "Horymír"},   {1, 3, M, "Bedřich"},     {2, 3, F, "Anežka"},
    {3, 3, M, "Kamil"},      {4, 3, F, "Stela"},      {5, 3, M, "Kazimír"},     {6, 3, M, "Miroslav"},
    {7, 3, M, "Tomáš"},      {8, 3, F, "Gabriela"},   {9, 3, F, "Františka"},   {10, 3, F, "Viktorie"},
    {11, 3, F, "Anděla"},    {12, 3, M, "Řehoř"},     {13, 3, F, "Růžena"},     {14, 3, F, "Rút"},
    {14, 3, F, "Matylda"},   {15, 3, F, "Ida"},       {16, 3, F, "Elena"},      {16, 3, M, "Herbert"},
    {17, 3, M, "Vlastimil"}, {18, 3, M, "Eduard"},    {19, 3, M, "Josef"},      {20, 3, F, "Světlana"},
    {21, 3, M, "Radek"},     {22, 3, F, "Leona"},     {23, 3, F, "Ivona"},      {24, 3, M, "Gabriel"},
    {25, 3, M, "Marián"},    {26, 3, M, "Emanuel"},   {27, 3, F, "Dita"},       {28, 3, F, "Soňa"},
    {29, 3, F, "Taťána"},    {30, 3, M, "Arnošt"},    {31, 3, M, "Kvido"},      {1, 4, M, "Hugo"},
    {2, 4, F, "Erika"},      {3, 4, M, "Richard"},    {4, 4, F, "Ivana"},       {5, 4, F, "Miroslava"},
    {6, 4, F, "Vendula"},    {7, 4, M, "Heřman"},     {7, 4, F, "Hermína"},     {8, 4, F, "Ema"},
    {9, 4, M, "Dušan"},      {10, 4, F, "Darja"},     {11, 4, F, "Izabela"},    {12, 4, M, "Julius"},
    {13, 4, M, "Aleš"},      {14, 4, M, "Vincenc"},   {15, 4, F, "Anastázie"},  {16, 4, F, "Irena"},
    {17, 4, M, "Rudolf"},    {18, 4, F, "Valérie"},   {19, 4, M, "Rostislav"},  {20, 4, F, "Marcela"},
    {21, 4, F, "Alexandra"}, {22, 4, F, "Evženie"},   {23, 4, M, "Vojtěch"},    {24, 4, M, "Jiří"},
    {25, 4, M, "Marek"},     {26, 4, M, "Oto"},       {27, 4, M, "Jaroslav"},   {28, 4, M, "Vlastislav"},
    {29, 4, M, "Robert"},    {30, 4, M, "Blahoslav"}, {2, 5, M, "Zikmund"},     {3, 5, M, "Alexej"},
    {4, 5, M, "Květoslav"},  {5, 5, F, "Klaudie"},    {6, 5, M, "Radoslav"},    {7, 5, M, "Stanislav"},
    {9, 5, M, "Ctibor"},     {10, 5, F, "Blažena"},   {11, 5, F, "Svatava"},    {12, 5, M, "Pankrác"},
    {13, 5, M, "Servác"},    {14, 5, M, "Bonifác"},   {15, 5, F, "Žofie"},      {16, 5, M, "Přemysl"},
    {17, 5, F, "Aneta"},     {18, 5, F, "Nataša"},    {19, 5, M, "Ivo"},        {20, 5, M, "Zbyšek"},
    {21, 5, F, "Monika"},    {22, 5, M, "Emil"},      {23, 5, M, "Vladimír"},   {24, 5, F, "Jana"},
    {25, 5, F, "Viola"},     {26, 5, M, "Filip"},     {27, 5, M, "Valdemar"},   {28, 5, M, "Vilém"},
    {29, 5, M, "Maxmilián"}, {30, 5, M, "Ferdinand"}, {31, 5, F, "Kamila"},     {1, 6, F, "Laura"},
    {2, 6, M, "Jarmil"},     {3, 6, F, "Tamara"},     {4, 6, M, "Dalibor"},     {5, 6, M, "Dobroslav"},
    {6, 6, M, "Norbert"},    {7, 6, F, "Iveta"},      {7, 6, M, "Slavoj"},      {8, 6, M, "Medard"},
    {9, 6, F, "Stanislava"}, {10, 6, F, "Gita"},      {11, 6, M, "Bruno"},      {12, 6, F, "Antonie"},
    {13, 6, M, "Antonín"},   {14, 6, M, "Roland"},    {15, 6, M, "Vít"},        {16, 6, M, "Zbyněk"},
    {17, 6, M, "Adolf"},     {18, 6, M, "Milan"},     {19, 6, M, "Leoš"},       {20, 6, F, "Květa"},
    {21, 6, M, "Alois"},     {22, 6, F, "Pavla"},     {23, 6, F, "Zdeňka"},     {24, 6, M, "Jan"},
    {25, 6, M, "Ivan"},      {26, 6, F, "Adriana"},   {27, 6, M, "Ladislav"},   {28, 6, M, "Lubomír"},
    {29, 6, M, "Petr"},      {29, 6, M, "Pavel"},     {30, 6, F, "Šárka"},      {1, 7, F, "Jaroslava"},
    {2, 7, F, "Patricie"},   {3, 7, M, "Radomír"},    {4, 7, M, "Prokop"},      {5, 7, M, "Cyril"},
    {5, 7, M, "Metoděj"},    {7, 7, F, "Bohuslava"},  {8, 7, F, "Nora"},        {9, 7, F, "Drahoslava"},
    {10, 7, F, "Libuše"},    {10, 7, F, "Amálie"},    {11, 7, F, "Olga"},       {12, 7, M, "Bořek"},
    {13, 7, F, "Markéta"},   {14, 7, F, "Karolína"},  {15, 7, M, "Jindřich"},   {16, 7, M, "Luboš"},
    {17, 7, F, "Martina"},   {18, 7, F, "Drahomíra"}, {19, 7, M, "Čeněk"},      {20, 7, M, "Ilja"},
    {21, 7, M, "Vítězslav"}, {22, 7, F, "Magdaléna"}, {23, 7, M, "Libor"},      {24, 7, F, "Kristýna"},
    {25, 7, M, "Jakub"},     {26, 7, F, "Anna"},      {27, 7, M, "Věroslav"},   {28, 7, M, "Viktor"},
    {29, 7, F, "Marta"},     {30, 7, M, "Bořivoj"},   {31, 7, M, "Ignác"},      {1, 8, M, "Oskar"},
    {2, 8, M, "Gustav"},     {3, 8, F, "Miluše"},     {4, 8, M, "Dominik"},     {5, 8, M, "Kristián"},
    {6, 8, F, "Oldřiška"},   {7, 8, F, "Lada"},       {8, 8, M, "Soběslav"},    {9, 8, M, "Roman"},
    {10, 8, M, "Vavřinec"},  {11, 8, F, "Zuzana"},    {12, 8, F, "Klára"},      {13, 8, F, "Alena"},
    {14, 8, M, "Alan"},      {15, 8, F, "Hana"},      {16, 8, M, "Jáchym"},     {17, 8, F, "Petra"},
    {18, 8, F, "Helena"},    {19, 8, M, "Ludvík"},    {20, 8, M, "Bernard"},    {21, 8, F, "Johana"},
    {22, 8, M, "Bohuslav"},  {23, 8, F, "Sandra"},    {24, 8, M, "Bartoloměj"}, {25, 8, M, "Radim"},
    {26, 8, M, "Luděk"},     {27, 8, M, "Otakar"},    {28, 8, M, "Augustýn"},   {29, 8, F, "Evelína"},
    {30, 8, F, "Vladěna"},   {31, 8, F, "Pavlína"},   {1, 9, F, "Linda"},       {1, 9, M, "Samuel"},
    {2, 9, F, "Adéla"},      {3, 9, M, "Bronislav"},  {4, 9, F, "Jindřiška"},   {5, 9, M, "Boris"},
    {6, 9, M, "Boleslav"},   {7, 9, F, "Regína"},     {8, 9, F, "Mariana"},     {9, 9, F, "Daniela"},
    {10, 9, F, "Irma"},      {11, 9, F, "Denisa"},    {12, 9, F, "Marie"},      {13, 9, M, "Lubor"},
    {14, 9, F, "Radka"},     {15, 9, F, "Jolana"},    {16, 9, F, "Ludmila"},    {17, 9, F, "Naděžda"},
    {18, 9, M, "Kryštof"},   {19, 9, F, "Zita"},      {20, 9, M, "Oleg"},       {21, 9, M, "Matouš"},
    {22, 9, F, "Darina"},    {23, 9, F, "Berta"},     {24, 9, M, "Jaromír"},    {25, 9, F, "Zlata"},
    {26, 9, F, "Andrea"},    {27, 9, M, "Jonáš"},     {28, 9, M, "Václav"},     {29, 9, M, "Michal"},
    {30, 9, M, "Jeroným"},   {1, 10, M, "Igor"},      {2, 10, F, "Olívie"},     {2, 10, M, "Oliver"},
    {3, 10, M, "Bohumil"},   {4, 10, M, "František"}, {5, 10, F, "Eliška"},     {6, 10, M, "Hanuš"},
    {7, 10, F, "Justýna"},   {8, 10, F, "Věra"},      {9, 10, M, "Štefan"},     {9, 10, F, "Sára"},
    {10, 10, F, "Marina"},   {11, 10, M, "Andrej"},   {12, 10, M, "Marcel"},    {13, 10, F, "Renáta"},
    {14, 10, F, "Agáta"},    {15, 10, F, "Tereza"},   {16, 10, M, "Havel"},     {17, 10, F, "Hedvika"},
    {18, 10, M, "Lukáš"},    {19, 10, F, "Michaela"}, {20, 10, M, "Vendelín"},  {21, 10, F, "Brigita"},
    {22, 10, F, "Sabina"},   {23, 10, M, "Teodor"},   {24, 10, F, "Nina"},      {25, 10, F, "Beáta"},
    {26, 10, M, "Erik"},     {27, 10, F, "Šarlota"},  {27, 10, F, "Zoe"},       {29, 10, F, "Silvie"},
    {30, 10, M, "Tadeáš"},   {31, 10, F, "Štěpánka"}, {1, 11, M, "Felix"},      {3, 11, M, "Hubert"},
    {4, 11, M, "Karel"},     {5, 11, F, "Miriam"},    {6, 11, F, "Liběna"},     {7, 11, F, "Saskie"},
    {8, 11, M, "Bohumír"},   {9, 11, M, "Bohdan"},    {10, 11, M, "Evžen"},     {11, 11, M, "Martin"},
    {12, 11, M, "Benedikt"}, {13, 11, M, "Tibor"},    {14, 11, M, "Sáva"},      {15, 11, M, "Leopold"},
    {16, 11, M, "Otmar"},    {17, 11, F, "Mahulena"}, {18, 11, F, "Romana"},    {19, 11, F, "Alžběta"},
    {20, 11, F, "Nikola"},   {21, 11, M, "Albert"},   {22, 11, F, "Cecílie"},   {23, 11, M, "Klement"},
    {24, 11, F, "Emílie"},   {25, 11, F, "Kateřina"}, {26, 11, M, "Artur"},     {27, 11, F, "Xenie"},
    {28, 11, M, "René"},     {29, 11, F, "Zina"},     {30, 11, M, "Ondřej"},    {1, 12, F, "Iva"},
    {2, 12, F, "Blanka"},    {3, 12, M, "Svatoslav"}, {4, 12, F, "Barbora"},    {5, 12, F, "Jitka"},
    {6, 12, M, "Mikuláš"},   {7, 12, M, "Ambrož"},    {7, 12, M, "Benjamín"},   {8, 12, F, "Květoslava"},
    {9, 12, M, "Vratislav"}, {10, 12, F, "Julie"},    {11, 12, F, "Dana"},      {12, 12, F, "Simona"},
    {13, 12, F, "Lucie"},    {14, 12, F, "Lýdie"},    {15, 12, F, "Radana"},    {15, 12, M, "Radan"},
    {16, 12, F, "Albína"},   {17, 12, M, "Daniel"},   {18, 12, M, "Miloslav"},  {19, 12, F, "Ester"},
    {20, 12, F, "Dagmar"},   {21, 12, F, "Natálie"},  {22, 12, M, "Šimon"},     {23, 12, F, "Vlasta"},
    {24, 12, M, "Adam"},     {24, 12, F, "Eva"},      {26, 12, M, "Štěpán"},    {27, 12, F, "Žaneta"},
    {28, 12, F, "Bohumila"}, {29, 12, F, "Judita"},   {30, 12, M, "David"},     {31, 12, M, "Silvestr"},
};

} // namespace

std::span<const NameDay> nameDayCalendar()
{
    return Calendar;
}

std::string nameDayText(int day, int month, bool compact)
{
    if (day <= 0 || month <= 0) return {};
    return std::to_string(day) + (compact ? "." : ". ") + std::to_string(month) + ".";
}

} // namespace zv
