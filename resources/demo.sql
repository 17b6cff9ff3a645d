-- The worked data set of the demo project: active earth pressure by the
-- conventional theory on a vertical wall 5 m high in a homogeneous sand
-- (unit weight 18 kN/m3, friction angle 30 degrees, wall friction 20
-- degrees), horizontal terrain, no loads, no cohesion. Coulomb's K_a of
-- 0.2973 gives the resultant 66.90 kN/m, horizontally 62.86 kN/m, at two
-- thirds of the height.
INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1, 'BSP1', 'Stützwand H = 5 m, aktiver Erddruck', 1);
INSERT INTO E2 (ID, ETYP, MINE, KA, BEK, DEK, BVERF, NY, MAXDETH, GEOFL, GEOSCH, NVERF, EFR, ZKONST, NU, STLE0, P, ZKORR)
    VALUES (1, 'AE', 0, 0.5, 0, NULL, 'KE', 10, 180, 'E', 'H', 0, 2, 0, 3, 0, 0, 0);
INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 0, 0);
INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 5);
INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 18, 0, 0, 30, 0, 20);
INSERT INTO E4_2 (ID, FGA, KAHMIN, DEXMAX) VALUES (1, 1, 0.2, NULL);
INSERT INTO E5_1 (ID, PV, PH) VALUES (1, 0, 0);
INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) VALUES (1, 1, 1, 1, 1, 1, 1);
