#!/usr/bin/env python3
"""Writes N generated people as CSV rows (first,middle,surname,day,month,year) to stdout.

The names come from a generator after the Czech dictionary: first names from a list of common ones
with their diminutives and a few foreign ones, surnames built from Czech stems and endings (-ová,
-ský, -ček, -ář ...), with the diacritics as often as in real names. A fixed seed keeps the file the
same from run to run.

    make_people.py N [--twenty-names]

--twenty-names writes the older file of 20 first names and 17 surnames, whose output bench/run holds
to the checksum it has always had.
"""
import random
import sys

FIRST_M = ["Jan", "Petr", "Pavel", "Jiří", "Josef", "Tomáš", "Martin", "Jaroslav", "Miroslav", "Zdeněk",
           "Václav", "Michal", "František", "Karel", "Milan", "Lukáš", "Jakub", "David", "Vladimír", "Ondřej",
           "Stanislav", "Radek", "Antonín", "Aleš", "Bohumil", "Břetislav", "Čestmír", "Dušan", "Ľubomír",
           "Kryštof", "Matěj", "Vojtěch", "Šimon", "Řehoř", "Dalibor", "Oldřich", "Přemysl", "Vít", "Ctibor",
           "Bořivoj", "Hynek", "Ladislav", "Lubomír", "Emil", "Radim", "Štěpán", "Zbyněk", "Igor", "Teodor"]
FIRST_F = ["Jana", "Marie", "Eva", "Hana", "Anna", "Lenka", "Kateřina", "Věra", "Lucie", "Alena", "Petra",
           "Jaroslava", "Veronika", "Martina", "Tereza", "Zdeňka", "Michaela", "Ivana", "Monika", "Šárka",
           "Dagmar", "Ludmila", "Žofie", "Blažena", "Božena", "Květoslava", "Růžena", "Libuše", "Drahomíra",
           "Jiřina", "Radmila", "Vlasta", "Bohdana", "Štěpánka", "Kristýna", "Barbora", "Klára", "Adéla",
           "Eliška", "Nikola", "Markéta", "Dominika", "Magdaléna", "Ilona", "Irena", "Zuzana", "Denisa"]
STEMS = ["Nov", "Svobod", "Novot", "Dvoř", "Čern", "Procház", "Kučer", "Vesel", "Horák", "Němc", "Pokorn",
         "Marek", "Pospíšil", "Hájek", "Král", "Jelín", "Růžič", "Beneš", "Fiala", "Sedláč", "Doležal",
         "Zeman", "Kolář", "Navrátil", "Čermák", "Urban", "Vaněk", "Blažek", "Kříž", "Kovář", "Bartoš",
         "Vlček", "Polák", "Kopeck", "Musil", "Šimek", "Konečn", "Malý", "Holub", "Štěpán", "Staněk",
         "Kadlec", "Dostál", "Šťastn", "Soukup", "Mach", "Bureš", "Říha", "Žák", "Tichý", "Hrub",
         "Ševčík", "Kratochvíl", "Matějk", "Havlíč", "Bláh", "Hruš", "Jireš", "Šulc", "Mareš", "Hudec",
         "Lukáš", "Tůma", "Ďurič", "Skřivan", "Vondráč", "Bednář", "Pešek", "Mráz", "Šebest", "Koubek"]
ENDINGS_M = ["", "", "", "ák", "ek", "ík", "ý", "ský", "ček", "íček", "ář", "ál", "ota", "ínek", "a"]
ENDINGS_F = ["ová", "ová", "ová", "ová", "á", "ská", "čková", "íková", "ářová"]


def surname(rnd, female):
    stem = rnd.choice(STEMS)
    if female:
        return stem + rnd.choice(ENDINGS_F)
    return stem + rnd.choice(ENDINGS_M)


OLD_FIRST = ["Jan", "Petr", "Pavel", "Jiří", "Tomáš", "Eva", "Jana", "Marie", "Lucie", "Kateřina", "Zdeněk",
             "Věra", "Šárka", "Ondřej", "Řehoř", "Dagmar", "Ludmila", "Václav", "Žofie", "Ťapka"]
OLD_MIDDLE = ["", "", "", "Maria", "Josef", "Anna", "Karel"]
OLD_SURNAME = ["Novák", "Svobodová", "Dvořák", "Černý", "Procházka", "Kučerová", "Veselý", "Horák",
               "Němcová", "Marek", "Pospíšil", "Hájková", "Jelínek", "Růžička", "Beneš", "Fiala", "Sedláček"]


def twenty_names(n, rnd, out):
    rows = []
    for _ in range(n):
        rows.append("%s,%s,%s,%d,%d,%d\n" % (rnd.choice(OLD_FIRST), rnd.choice(OLD_MIDDLE), rnd.choice(OLD_SURNAME),
                                            rnd.randint(1, 31), rnd.randint(1, 12), rnd.randint(1900, 2026)))
        if len(rows) >= 10000:
            out.write("".join(rows))
            rows.clear()
    out.write("".join(rows))


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    rnd = random.Random(1970)
    out = sys.stdout
    if "--twenty-names" in sys.argv[2:]:
        twenty_names(n, rnd, out)
        return
    rows = []
    for _ in range(n):
        female = rnd.random() < 0.5
        names = FIRST_F if female else FIRST_M
        first = rnd.choice(names)
        middle = rnd.choice(names) if rnd.random() < 0.15 else ""
        rows.append("%s,%s,%s,%d,%d,%d\n" % (first, middle, surname(rnd, female), rnd.randint(1, 31),
                                            rnd.randint(1, 12), rnd.randint(1900, 2026)))
        if len(rows) >= 10000:
            out.write("".join(rows))
            rows.clear()
    out.write("".join(rows))


if __name__ == "__main__":
    main()
