// The paragraphs about the destiny number, the road that the whole date of birth gives, for 1..9.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 10> DestinyTextsUtf8 = {
    "", // 0: no destiny number

    // 1
    "Číslo osudu [1] ukazuje cestu člověka, který má v životě především najít sám sebe a naučit se stát na "
    "vlastních nohou. Osud ho opakovaně staví do situací, kdy se musí rozhodnout bez cizí pomoci, a právě v "
    "nich nachází svou sílu. Bývá průkopníkem, který jako první zkouší nové postupy, otevírá neprošlapané "
    "cesty a strhává ostatní svým příkladem. Nejlépe se mu daří tam, kde může být samostatný: v podnikání, "
    "ve vedoucích funkcích a v profesích, které vyžadují odvahu a rychlé jednání. Jednička osudu však nese i "
    "své zkoušky. Takový člověk snadno sklouzne k sobectví, pýše a netrpělivosti, nerad přiznává chyby a "
    "těžko snáší, když mu někdo radí. Jeho životním úkolem je naučit se vést druhé, aniž by je přehlížel, a "
    "pochopit, že skutečná síla se pozná i podle schopnosti spolupracovat. Má-li zároveň číslo psychiky {2} "
    "nebo {6}, vlídnost a ohled na blízké zjemňují jeho rozhodnost; s číslem psychiky {1} či {8} je jeho "
    "ctižádost dvojnásobná a on si musí hlídat, aby nepřerostla v tvrdost. Ve vztazích potřebuje partnera, "
    "který ho respektuje, ale nenechá se jím převálcovat. Čísla (3) a (5) mu přinášejí inspiraci a radost, "
    "(4) mu pomáhá dotahovat věci do konce.",

    // 2
    "Číslo osudu [2] vede člověka cestou spolupráce, citlivosti a porozumění. Jeho životním posláním není "
    "stát v čele, ale spojovat, usmiřovat a vytvářet prostředí, v němž se druzí cítí dobře. Osud ho obvykle "
    "svádí dohromady s lidmi, jimž může být oporou, a jeho síla se projevuje nenápadně, zato vytrvale. Bývá "
    "vynikajícím prostředníkem, poradcem, pedagogem nebo pečovatelem a uplatní se i v umění, kde zúročí "
    "jemný cit pro souzvuk a detail. Dvojka osudu však přináší i zkoušku: naučit se nezapomínat na vlastní "
    "potřeby. Takový člověk má sklon ustupovat, podřizovat se a vyhýbat se sporům za každou cenu, takže se "
    "snadno stane obětí silnějších povah. Často trpí nerozhodností a přecitlivělostí, dlouho v sobě nosí "
    "křivdy a bojí se odmítnutí. Jeho úkolem je pochopit, že laskavost neznamená slabost a že i on má právo "
    "říct ne. Číslo psychiky {1} nebo {8} mu dodává chybějící průbojnost a pomáhá mu prosadit se, číslo "
    "psychiky {2} či {7} jeho vnímavost ještě prohlubuje. Ve vztazích je oddaný a věrný, potřebuje však "
    "partnera, který jeho péči nebere jako samozřejmost. Čísla (4) a (6) mu přinášejí bezpečí a klid, (9) "
    "ho vede k soucitu s celým světem.",

    // 3
    "Číslo osudu [3] přináší život plný tvořivosti, komunikace a radosti ze sebevyjádření. Člověk s tímto "
    "číslem osudu má v sobě přirozenou potřebu sdílet své myšlenky a pocity, ať slovem, písmem, hudbou nebo "
    "výtvarným uměním. Osud mu dopřává mnoho příležitostí, přátel a společenských kontaktů a on je dokáže "
    "proměnit v inspiraci pro sebe i pro druhé. Hodí se pro profese, kde je třeba mluvit, psát, přesvědčovat "
    "nebo bavit: novinařinu, divadlo, reklamu, vyučování či obchod. Trojka osudu má ovšem i stinnou stránku. "
    "Takový člověk snadno rozptyluje své síly do mnoha směrů, pouští se do více věcí, než stačí dotáhnout, a "
    "podléhá povrchnosti nebo marnivosti. Nepříjemné povinnosti odkládá a s penězi bývá lehkomyslný. Jeho "
    "životním úkolem je dát svému talentu řád a hloubku, aby z letmých nápadů vzniklo dílo, které přetrvá. "
    "Číslo psychiky {4} nebo {7} mu k tomu dodává soustředění a trpělivost, číslo psychiky {3} či {5} jeho "
    "hravost a neklid ještě znásobuje. Ve vztazích je okouzlující a milý, potřebuje však partnera, který mu "
    "nechá volnost a zároveň ho podrží. Čísla (1) a (9) mu otevírají cestu k úspěchu, (6) mu dává cit pro "
    "krásu a harmonii domova.",

    // 4
    "Číslo osudu [4] určuje cestu budovatele. Člověk s tímto číslem přichází na svět proto, aby vytvářel "
    "pevné základy pro sebe, svou rodinu i společenství, v němž žije. Jeho síla spočívá v pracovitosti, "
    "spolehlivosti, smyslu pro pořádek a schopnosti dovést věci do konce. Osud mu málokdy dává něco zadarmo; "
    "úspěch si musí vybojovat krok za krokem, zato je jeho dílo trvalé a druzí se o ně mohou opřít. Dobře se "
    "uplatní v technických oborech, ve stavebnictví, v účetnictví, v zemědělství či v řemesle, všude tam, "
    "kde rozhoduje přesnost a vytrvalost. Čtyřka osudu s sebou nese i nebezpečí strnulosti. Takový člověk "
    "bývá příliš opatrný, lpí na zvyklostech, těžko přijímá změny a může být k sobě i k druhým zbytečně "
    "přísný. Jeho úkolem je naučit se pružnosti a uvěřit, že nemusí mít všechno pod kontrolou. Číslo "
    "psychiky {3} nebo {5} mu přináší lehkost, humor a odvahu zkoušet nové věci, číslo psychiky {4} či {8} "
    "naopak jeho vážnost a houževnatost ještě zesiluje. Ve vztazích je věrný a starostlivý a lásku projevuje "
    "spíše činy než slovy. Čísla (2) a (6) mu dávají citové zázemí, (7) ho vede k hlubšímu zamyšlení nad "
    "smyslem vlastního úsilí.",

    // 5
    "Číslo osudu [5] slibuje život plný pohybu, změn a nových zkušeností. Kdo dostal tuto cestu do vínku, "
    "narodil se proto, aby poznal svět v jeho pestrosti a naučil se správně zacházet se svobodou. Osud ho "
    "často zavede na místa, o nichž ani nesnil, a přivede mu do cesty různorodé lidi a nečekané "
    "příležitosti. Bývá zvídavý, pohotový, výřečný a přizpůsobivý, rychle se učí a snadno se zorientuje v "
    "neznámém prostředí. Uplatní se v obchodě, cestovním ruchu a médiích, jako tlumočník či překladatel i ve "
    "všech oborech, kde se věci rychle mění. Pětka osudu má však i svá úskalí. Takový člověk se snadno začne "
    "nudit, těká od jedné činnosti ke druhé, odmítá závazky a může propadnout nestřídmosti v jídle a pití "
    "nebo hazardním hrám. Životním úkolem pětky je pochopit, že skutečná svoboda nepramení z útěku, ale z "
    "vnitřní volby a zodpovědnosti. Číslo psychiky {4} nebo {6} mu dodává stabilitu a ochotu vytrvat, číslo "
    "psychiky {5} či {1} jeho touhu po dobrodružství ještě přiživuje. Ve vztazích je vášnivý a zábavný, "
    "potřebuje však partnera, který ho nebude svazovat, a přesto mu poskytne bezpečný přístav. Čísla (3) a "
    "(7) mu přinášejí inspiraci a porozumění, (8) mu pomáhá proměnit nápady ve skutečný výsledek.",

    // 6
    "Číslo osudu [6] ukazuje cestu lásky, odpovědnosti a služby druhým. Člověk s tímto číslem cítí hluboký "
    "závazek vůči rodině, přátelům i širšímu společenství a jeho životní štěstí bývá úzce spjato se štěstím "
    "těch, o které pečuje. Osud mu svěřuje roli ochránce, rádce a léčitele; lidé k němu přicházejí pro "
    "útěchu a on jim ji dává s přirozenou vlídností. Má vyvinutý smysl pro krásu a harmonii, a proto se "
    "dobře uplatní v umění a designu, ve zdravotnictví, ve školství a ve všech pomáhajících profesích. Ani "
    "šestka osudu se neobejde bez zkoušek. Takový člověk se snadno stane obětí vlastní obětavosti, bere na "
    "sebe víc, než unese, a pak trpí pocitem nedocenění. Jeho péče se někdy mění v poručníkování: pak chce "
    "druhým určovat, jak mají žít. Jeho úkolem je naučit se dávat bez podmínek a přitom nezapomínat na "
    "vlastní potřeby. Číslo psychiky {1} nebo {5} mu pomáhá zachovat si nezávislost a vlastní cestu, číslo "
    "psychiky {6} či {9} jeho smysl pro poslání ještě posiluje. Ve vztazích je věrný, něžný a starostlivý a "
    "domov pro něj znamená útočiště i smysl života. Čísla (2) a (4) mu přinášejí klid a jistotu, (3) mu "
    "připomíná, že i radost a hra patří k životu.",

    // 7
    "S číslem osudu [7] kráčí člověk cestou poznání, hloubání a vnitřního růstu. Jeho posláním je hledat "
    "pravdu za povrchem věcí, ptát se po smyslu a nespokojit se s hotovými odpověďmi. Osud ho často "
    "vystavuje chvílím samoty a zkouškám, které ho nutí obrátit se do vlastního nitra, a právě odtud čerpá "
    "sílu. Bývá bystrý, analytický a zároveň intuitivní, má dar propojovat rozum s citem. Uplatní se ve "
    "vědě, výzkumu, filozofii, v technice i v duchovních oborech, všude tam, kde je třeba soustředění a "
    "hlubokého porozumění. Sedmička osudu má ovšem i svou odvrácenou tvář. Takový člověk se snadno uzavře "
    "před světem, působí odtažitě a chladně, nedůvěřuje lidem a těžko sdílí své city. Jeho úkolem je naučit "
    "se důvěřovat, otevřít se blízkým a svou moudrost nenechávat jen pro sebe. Číslo psychiky {2} nebo {6} "
    "mu pomáhá najít cestu k druhým a zahřát jeho vztahy, číslo psychiky {7} či {4} jeho zahloubanost a "
    "potřebu samoty ještě posiluje. Ve vztazích je náročný a vybíravý, pokud však najde partnera, který "
    "respektuje jeho ticho, bývá mu oddán celý život. Čísla (1) a (5) mu dodávají odvahu jednat, (9) mu "
    "otevírá cestu k moudrosti, která slouží všem.",

    // 8
    "Číslo osudu [8] určuje cestu moci, úspěchu a hmotného naplnění. Jeho nositel se má naučit zacházet se "
    "silou, penězi a odpovědností a osud mu k tomu dává četné příležitosti i tvrdé zkoušky. Má výrazný "
    "organizační talent, strategické myšlení a schopnost vidět, jak věci skutečně fungují. Dokáže řídit lidi "
    "i podniky a nevzdává se ani tehdy, když ostatní dávno ztratili naději. Uplatní se v podnikání, "
    "bankovnictví, právu a politice i všude, kde se rozhoduje o velkých hodnotách. Osmička osudu však "
    "přináší i svá nebezpečí. Takový člověk může propadnout touze po moci a majetku, stát se tvrdým, "
    "panovačným a netrpělivým vůči slabším. Jeho úkolem je pochopit, že skutečný úspěch se měří tím, kolik "
    "dobra přinese druhým, a že síla má sloužit, ne ovládat. Číslo psychiky {2} nebo {9} mu dodává laskavost "
    "a nadhled, číslo psychiky {8} či {1} jeho ctižádost a průbojnost ještě stupňuje. Ve vztazích je "
    "ochranitelský a spolehlivý, musí se však naučit dávat najevo city, nejen zajišťovat rodinu. Čísla (4) a "
    "(6) mu pomáhají budovat pevné a trvalé zázemí, (7) ho vede k zamyšlení nad tím, co je v životě opravdu "
    "cenné.",

    // 9
    "Číslo osudu [9] je cestou soucitu, moudrosti a služby celku. Devítka uzavírá řadu čísel, a proto v sobě "
    "nese zkušenosti všech předchozích; kdo jde touto cestou, bývá zralý, chápavý a velkorysý už od mládí. "
    "Jeho posláním je překonat úzce osobní zájmy a dát své schopnosti do služeb lidí, myšlenky nebo umění. "
    "Osud ho často zavede daleko od místa, kde se narodil. Uplatní se jako umělec, lékař, učitel, "
    "humanitární pracovník či kdokoli, kdo pomáhá měnit svět k lepšímu. Devítka osudu však nese i těžké "
    "zkoušky. Takový člověk se musí naučit opouštět to, co skončilo, ať jsou to vztahy, majetek, nebo "
    "představy o tom, jak by věci měly být. Snadno se stane snílkem, který ztrácí kontakt se skutečností, "
    "nebo propadne zklamání z nevděku lidí, kterým pomáhal. Jeho úkolem je milovat bez očekávání a "
    "odpouštět, aniž by ztrácel sebeúctu. Číslo psychiky {4} nebo {8} mu pomáhá stát pevně na zemi a "
    "převádět ideály do praxe, číslo psychiky {9} či {7} jeho duchovní hloubku a citlivost ještě zesiluje. "
    "Ve vztazích je romantický a obětavý, potřebuje však partnera, který sdílí jeho ideály. Čísla (3) a (6) "
    "mu dávají radost a teplo domova, (1) mu připomíná, že i on smí jít za vlastním cílem.",
};

} // namespace zv::texts
