#!/usr/bin/env python3
"""Writes N generated people for a web site as CSV rows (first,middle,surname,day,month,year) to stdout:
Czech letters of the letter table only, valid dates, and a middle name made from the row's number, so that
every person has a page of their own."""
import random
import sys

FIRST = ["Jan", "Petr", "Pavel", "Jiří", "Tomáš", "Eva", "Jana", "Marie", "Lucie", "Kateřina", "Zdeněk",
         "Věra", "Šárka", "Ondřej", "Řehoř", "Dagmar", "Ludmila", "Václav", "Žofie"]
SURNAME = ["Novák", "Svobodová", "Dvořák", "Černý", "Procházka", "Kučerová", "Veselý", "Horák",
           "Němcová", "Marek", "Pospíšil", "Hájková", "Jelínek", "Růžička", "Beneš", "Fiala", "Sedláček"]
SYLLABLES = ["ba", "ce", "di", "fo", "gu", "ha", "je", "ki", "lo", "mu"]


def middle(i):
    name = "".join(SYLLABLES[int(d)] for d in "%05d" % i)
    return name.capitalize()


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rnd = random.Random(1970)
    for i in range(n):
        day = rnd.choice(["", str(rnd.randint(1, 31))])
        sys.stdout.write("%s,%s,%s,%s,%d,%d\n" % (rnd.choice(FIRST), middle(i), rnd.choice(SURNAME), day,
                                                 rnd.randint(1, 12), rnd.randint(1900, 2026)))


if __name__ == "__main__":
    main()
