#pragma once
// The characteristics the description windows show, quoted as a reader sees them (UTF-8), so that
// the windows are held to the texts themselves and not to the tables they are drawn from.

namespace quoted {

// name number 1
inline constexpr const char NameNumber1[] =
    "Jméno s číslem ((1)) nese sílu Slunce a dodává svému nositeli odvahu začínat, "
    "rozhodovat a stát v čele. Takový člověk nerad čeká na pokyn druhých a svůj názor umí "
    "obhájit. Jeho slabinou bývá netrpělivost a sklon přehlížet rady okolí. Jedničku jména "
    "posiluje číslo psychiky {1} nebo číslo osudu [1]; vedle lidí, jimž vládne (2), se však "
    "její nositel musí učit naslouchat.";

// name number 2
inline constexpr const char NameNumber2[] =
    "Číslo jména ((2)) stojí pod vládou Měsíce. Nositel takového jména je citlivý, "
    "vnímavý a přirozeně diplomatický; náladu ve společnosti vycítí dřív, než kdokoli "
    "promluví. Daří se mu ve dvojici a v týmu, kde může usmiřovat, snadno však podléhá "
    "cizím názorům. Intuici mu prohlubuje číslo psychiky {2} nebo {7}; číslo osudu [1] či "
    "silná (8) ho zase učí říci si o své místo.";

// name number 6
inline constexpr const char NameNumber6[] =
    "Číslo jména ((6)) je pod dvojí vládou Venuše a Uranu. Venuše dává nositeli smysl pro "
    "krásu, harmonii a péči o blízké, Uran přidává nečekané nápady a touhu zlepšovat "
    "věci po svém. Je ochotný, zodpovědný a laskavý a domov je pro něj středem světa. "
    "Úskalím je sklon obětovat se a zasahovat druhým do života. S číslem psychiky {6} nebo "
    "číslem osudu [9] se jeho péče mění v poslání; samostatná (1) ho naopak učí myslet i "
    "na sebe.";

// name number 7
inline constexpr const char NameNumber7[] =
    "Jméno s číslem ((7)) stojí pod vlivem Saturnu. Jeho nositel je hloubavý, vážný a "
    "obrácený do nitra a potřebuje čas o samotě, aby si věci srovnal. Přitahuje ho filozofie, "
    "věda nebo duchovní hledání. Navenek působí odměřeně, a lidé mu proto často "
    "nerozumějí. Vedle čísla psychiky {2} či vlídné (9) se jeho moudrost otevírá druhým, "
    "kdežto číslo osudu [7] ho ještě více uzavírá do sebe.";

// day 28
inline constexpr const char Psyche28[] =
    "Dvacátý osmý den spojuje jemnou a vnímavou (2) s pevnou a vytrvalou (8) a jejich součet "
    "deset se redukuje na {1}. Člověk narozený toho dne působí navenek klidně a rozvážně, "
    "ale uvnitř má silnou potřebu vést a rozhodovat. Umí naslouchat a vycítit náladu "
    "druhých, což mu pomáhá získávat si je pro své záměry. Přeje si pevné zázemí a "
    "hmotné jistoty, aby se mohl plně věnovat svým cílům. Když je zahnán do kouta, dokáže "
    "být nečekaně tvrdý. Jeho silou je trpělivost, jeho slabinou občasná neústupnost.";

// destiny number 1
inline constexpr const char Destiny1[] =
    "Číslo osudu [1] ukazuje cestu člověka, který má v životě především najít sám sebe "
    "a naučit se stát na vlastních nohou. Osud ho opakovaně staví do situací, kdy se musí "
    "rozhodnout bez cizí pomoci, a právě v nich nachází svou sílu. Bývá průkopníkem, "
    "který jako první zkouší nové postupy, otevírá neprošlapané cesty a strhává ostatní "
    "svým příkladem. Nejlépe se mu daří tam, kde může být samostatný: v podnikání, ve "
    "vedoucích funkcích a v profesích, které vyžadují odvahu a rychlé jednání. Jednička "
    "osudu však nese i své zkoušky. Takový člověk snadno sklouzne k sobectví, pýše a "
    "netrpělivosti, nerad přiznává chyby a těžko snáší, když mu někdo radí. Jeho "
    "životním úkolem je naučit se vést druhé, aniž by je přehlížel, a pochopit, že "
    "skutečná síla se pozná i podle schopnosti spolupracovat. Má-li zároveň číslo psychiky "
    "{2} nebo {6}, vlídnost a ohled na blízké zjemňují jeho rozhodnost; s číslem psychiky {1} "
    "či {8} je jeho ctižádost dvojnásobná a on si musí hlídat, aby nepřerostla v tvrdost. Ve "
    "vztazích potřebuje partnera, který ho respektuje, ale nenechá se jím převálcovat. "
    "Čísla (3) a (5) mu přinášejí inspiraci a radost, (4) mu pomáhá dotahovat věci do "
    "konce.";

// destiny number 5, the longest destiny text (1200 characters)
inline constexpr const char Destiny5[] =
    "Číslo osudu [5] slibuje život plný pohybu, změn a nových zkušeností. Kdo dostal tuto "
    "cestu do vínku, narodil se proto, aby poznal svět v jeho pestrosti a naučil se správně "
    "zacházet se svobodou. Osud ho často zavede na místa, o nichž ani nesnil, a přivede mu do "
    "cesty různorodé lidi a nečekané příležitosti. Bývá zvídavý, pohotový, výřečný a "
    "přizpůsobivý, rychle se učí a snadno se zorientuje v neznámém prostředí. Uplatní se v "
    "obchodě, cestovním ruchu a médiích, jako tlumočník či překladatel i ve všech oborech, "
    "kde se věci rychle mění. Pětka osudu má však i svá úskalí. Takový člověk se snadno "
    "začne nudit, těká od jedné činnosti ke druhé, odmítá závazky a může propadnout "
    "nestřídmosti v jídle a pití nebo hazardním hrám. Životním úkolem pětky je pochopit, "
    "že skutečná svoboda nepramení z útěku, ale z vnitřní volby a zodpovědnosti. Číslo "
    "psychiky {4} nebo {6} mu dodává stabilitu a ochotu vytrvat, číslo psychiky {5} či {1} jeho "
    "touhu po dobrodružství ještě přiživuje. Ve vztazích je vášnivý a zábavný, "
    "potřebuje však partnera, který ho nebude svazovat, a přesto mu poskytne bezpečný "
    "přístav. Čísla (3) a (7) mu přinášejí inspiraci a porozumění, (8) mu pomáhá "
    "proměnit nápady ve skutečný výsledek.";

// destiny number 9
inline constexpr const char Destiny9[] =
    "Číslo osudu [9] je cestou soucitu, moudrosti a služby celku. Devítka uzavírá řadu "
    "čísel, a proto v sobě nese zkušenosti všech předchozích; kdo jde touto cestou, bývá "
    "zralý, chápavý a velkorysý už od mládí. Jeho posláním je překonat úzce osobní "
    "zájmy a dát své schopnosti do služeb lidí, myšlenky nebo umění. Osud ho často zavede "
    "daleko od místa, kde se narodil. Uplatní se jako umělec, lékař, učitel, humanitární "
    "pracovník či kdokoli, kdo pomáhá měnit svět k lepšímu. Devítka osudu však nese i "
    "těžké zkoušky. Takový člověk se musí naučit opouštět to, co skončilo, ať jsou to "
    "vztahy, majetek, nebo představy o tom, jak by věci měly být. Snadno se stane snílkem, "
    "který ztrácí kontakt se skutečností, nebo propadne zklamání z nevděku lidí, kterým "
    "pomáhal. Jeho úkolem je milovat bez očekávání a odpouštět, aniž by ztrácel sebeúctu. "
    "Číslo psychiky {4} nebo {8} mu pomáhá stát pevně na zemi a převádět ideály do praxe, "
    "číslo psychiky {9} či {7} jeho duchovní hloubku a citlivost ještě zesiluje. Ve vztazích "
    "je romantický a obětavý, potřebuje však partnera, který sdílí jeho ideály. Čísla (3) "
    "a (6) mu dávají radost a teplo domova, (1) mu připomíná, že i on smí jít za vlastním "
    "cílem.";

} // namespace quoted
