NORTH WING, PHASE 2
12-22-2026
10:30:00
 0 
 0 
 0 
 0 
 0 
 0 
 0 
